#include "ui/main/FrmReal.h"

#include "platform/controls/ImageControl.h"
#include "platform/controls/MouseCodes.h"
#include "skin/FollowCursor.h"
#include "skin/HoverFrame.h"
#include "skin/PaintSkin.h"
#include "skin/SkinSet.h"
#include "ui/AppContext.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace wavelon {

void FrmReal::repaintSkin() {
    PaintSkin(*this, canvas_, skins_.picWin(skin_), skins_.picBut(skin_), skins_.picBack(skin_),
              picBuff_);
    // the labels over the skin are opaque to Qt, so the window's repaint leaves them out
    for (VbLabel* label : controls_.transparentLabels()) label->update();
}

void FrmReal::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), canvas_.image, event->rect());
}

void FrmReal::mousePressEvent(QMouseEvent* event) {
    const int button = mouseButtonCodes(event->button());
    const QPointF at = event->position();
    if (button == kRightButton) {
        if (ListWindowLinks* lists = context_.listWindows()) lists->showCommandMenu(*this);
        if (context_.exiting()) return;
    }
    SkinButtonDown(*this, canvas_, skins_.picBut(skin_), skins_.picWin(skin_),
                   static_cast<float>(at.x()), static_cast<float>(at.y()), fpaint_);
    // a native Wayland window cannot place itself: the compositor moves it instead
    if (fpaint_.dragActive &&
        QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
        windowHandle() != nullptr)
        windowHandle()->startSystemMove();
    // the pressed face is in the persistent image; show it while the button is held
    update();
}

void FrmReal::mouseDoubleClickEvent(QMouseEvent* event) {
    // a second press is a press like any other on this surface
    mousePressEvent(event);
}

void FrmReal::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    SkinButtonUp(*this, canvas_, skins_.picBut(skin_), static_cast<float>(at.x()),
                 static_cast<float>(at.y()), fpaint_, *this);
    if (context_.exiting()) return;
    repaintSkin();
}

void FrmReal::mouseMoveEvent(QMouseEvent*) {
    FollowCursor(*this, fpaint_);
    hideHoverFrame();
}

void FrmReal::hideHoverFrame() { Hide3DFrames(controls_.lines); }

void FrmReal::showCommandLook(TransportCommand command) {
    // a click leaves the hover frame around its image, the cursor still on it
    const FrmRealControls& c = controls_;
    switch (command) {
        case TransportCommand::Previous:
            return showHoverFrame(*c.ImgB);
        case TransportCommand::Stop:
            return showHoverFrame(*c.ImgS);
        case TransportCommand::Play:
            return showHoverFrame(*c.ImgPlay);
        case TransportCommand::Pause:
            return showHoverFrame(*c.ImgPause);
        case TransportCommand::Next:
            return showHoverFrame(*c.ImgN);
    }
}

void FrmReal::showHoverFrame(const ImageControl& image) {
    const QRect g = image.geometry();
    Show3DFrame(controls_.lines, g.top(), g.left(), g.width(), g.height());
}

void FrmReal::hideMainWindow() {
    // a hidden main window could never be shown again, and its process would refuse
    // every new start: a release on the close glyph ends the program instead
    context_.exitProgram();
}

}  // namespace wavelon
