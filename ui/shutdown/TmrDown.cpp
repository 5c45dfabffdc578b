/*
 * Builds the small fixed-size notice of the running shutdown and centres it whenever it is shown.
 * The constructor lays out three labels and a picture from twip measures, and the show handler
 * sets the position, so callers need not place the window.
 */
#include "ui/shutdown/TmrDown.h"

#include "platform/controls/FormColor.h"
#include "platform/controls/FormFont.h"
#include "platform/controls/ImageControl.h"
#include "platform/controls/TextFit.h"
#include "platform/controls/Twips.h"
#include "resources/Art.h"
#include "resources/ArtImage.h"
#include "ui/shutdown/ShutdownTexts.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace wavelon {

namespace {

QLabel* label(QWidget* parent, const char* name, const char* text, int left, int top, int width,
              int height) {
    auto* created = new QLabel(QString::fromUtf8(text), parent);
    created->setObjectName(QString::fromLatin1(name));
    created->setGeometry(twipsRect(left, top, width, height));
    return created;
}

}  // namespace

// CustomizeWindowHint drops the default title bar buttons, and since no close button is asked for,
// the user gets a caption only.
TmrDown::TmrDown()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::MSWindowsFixedSizeDialogHint) {
    using namespace shutdown_texts;
    setObjectName(QStringLiteral("TmrDown"));
    setWindowTitle(QString::fromUtf8(kNoticeCaption));
    setFixedSize(twipsToPixels(4275), twipsToPixels(1425));

    Label3 = label(this, "Label3", kNoticeLabel3, 840, 120, 3345, 225);
    Label3->setFont(formFont(gulimFamily, 11.25, true));
    // The widget's own palette is read-only, so a copy is changed and set back.
    QPalette palette = Label3->palette();
    palette.setColor(QPalette::WindowText, formColor(0x00C00000));
    Label3->setPalette(palette);
    fitLabelText(*Label3);

    Image2 = new ImageControl(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(twipsRect(120, 0, 600, 480));
    Image2->setPicture(art::image(art::tmrdown::Image2));

    Label1 = label(this, "Label1", kNoticeLabel1, 480, 600, 3255, 255);
    Label2 = label(this, "Label2", kNoticeLabel2, 480, 960, 3255, 255);
}

// Runs on each show, so a notice dragged away earlier returns to the centre. The available
// geometry leaves out the taskbar. The frame rectangle is what gets centred, because move() takes
// the top left corner of the frame, not of the client area. Without a screen the position stays
// unchanged.
void TmrDown::showEvent(QShowEvent* event) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    QWidget::showEvent(event);
}

}  // namespace wavelon
