#include "ui/playlist/frmlist2.h"

#include "platform/controls/FormColor.h"
#include "platform/controls/ImageControl.h"
#include "platform/controls/TextFit.h"
#include "platform/controls/Twips.h"
#include "resources/Art.h"
#include "ui/AppContext.h"
#include "ui/MainWindowLink.h"
#include "ui/common/PlaylistListView.h"
#include "ui/common/TitleStrip.h"
#include "ui/common/WindowControls.h"
#include "ui/playlist/MnuMain.h"

#include <QAction>
#include <QLabel>

namespace wavelon {

frmlist2::frmlist2(AppContext& context)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      context_(context) {
    setObjectName(QStringLiteral("frmlist2"));
    // no caption bar; the title strip's text names the window to the desktop
    setWindowTitle(QStringLiteral("연주 목록 리스트"));
    setFixedSize(twipsToPixels(3525), twipsToPixels(2460));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, formColor(0x00800000));
    setPalette(palette);

    Image1_ = placeImage(this, "Image1", art::frmlist2::Image1, 0, 0, 3550, 255);

    auto* Label1 = placeControl(new QLabel(QStringLiteral("연주 목록 리스트"), this), "Label1", 120,
                                40, 1380, 180);
    QPalette titleText = Label1->palette();
    titleText.setColor(QPalette::WindowText, formColor(0x00C00000));
    Label1->setPalette(titleText);
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    fitLabelText(*Label1);

    // 30 twips wider than the window: its right edge lies just outside
    list1_ = placeControl(new PlaylistListView(context.playlist(), PlaylistView::list1, this),
                          "list1", 0, 240, 3555, 2220);
    // a screen reader names the list by the title above it
    list1_->setAccessibleName(Label1->text());

    menu_ = new MnuMain(this);

    attachTitleDrag(*Image1_, *this, drag_);
    connect(list1_, &PlaylistListView::rightPressed, this, &frmlist2::popupMenu);
    // the menu's "선택곡 지우기" is this list's removal
    connect(list1_, &PlaylistListView::deletePressed, menu_->item("mnuSD"), &QAction::trigger);

    // load step
    if (MainWindowLink* main = context_.mainWindow()) main->setRestoreListWindow(true);
}

frmlist2::~frmlist2() {
    if (MainWindowLink* main = context_.mainWindow()) main->setRestoreListWindow(false);
}

void frmlist2::popupMenu(const QPoint& globalPosition) { menu_->exec(globalPosition); }

}  // namespace wavelon
