#include "ui/main/FrmReal.h"

#include "core/Playlist.h"
#include "engine/PlaybackEngine.h"
#include "platform/controls/ImageControl.h"
#include "platform/system/Clock.h"
#include "skin/PaintSkin.h"
#include "skin/SkinButtonList.h"
#include "skin/SkinSet.h"
#include "ui/AppContext.h"
#include "ui/main/ProgressPicture.h"
#include "ui/main/StatusSchedule.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace wavelon {
namespace {

const SkinSet& skinSet() {
    static const SkinSet skins;
    return skins;
}

// Shut-down window, directory add, file registration, play list: the order of unloading.
constexpr WindowId kUnloadOrder[] = {WindowId::Down, WindowId::frmdir, WindowId::frmlist,
                                     WindowId::frmlist2};

}  // namespace

FrmReal::FrmReal(AppContext& context)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      context_(context),
      skins_(skinSet()),
      controls_(buildFrmRealControls(*this, context.volume())),
      toggles_(controls_),
      timers_(tmrisplay_, TmrPlay_, Timer1_, [this] { statusMayChange(); }),
      texts_(*this, controls_, [this] { statusMayChange(); }),
      canvas_(makeWindowCanvas(QSize(kWidth, kHeight))) {
    setObjectName(QStringLiteral("FrmReal"));
    setWindowTitle(QStringLiteral("Wavelon"));
    setFixedSize(kWidth, kHeight);
    setMouseTracking(true);
    // the window itself takes the keys; none of its controls holds the focus
    setFocusPolicy(Qt::StrongFocus);
    // the persistent image covers every pixel; nothing beneath needs painting
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    marquee_ = std::make_unique<Marquee>(context.engine(), context.playlist(), timers_, texts_);
    player_ = std::make_unique<PlayInfo>(PlayInfoLinks{
        context.engine(), context.playlist(), toggles_, timers_, texts_, *marquee_, random_});
    context.setPlayer(player_.get());
    connectTimers();
    connectControls();
    connectWheel();

    for (VbLabel* label : controls_.transparentLabels()) label->setBackdrop(&canvas_.image);

    // load step: topmost (the window flag), the first title text, skin 2, the skin
    // buttons, the caption, the frame
    controls_.LblIndex->setCaption(QStringLiteral("앨범을 여세요...!!"));
    skin_ = 2;
    InitSkinButtons(*this, canvas_, fpaint_);
    setWindowTitle(QStringLiteral("Wavelon"));
    repaintSkin();
}

FrmReal::~FrmReal() {
    if (context_.hasPlayer() && &context_.player() == player_.get()) context_.setPlayer(nullptr);
}

void FrmReal::registerWindow(AppContext& context, std::function<void()> endProcess) {
    if (!endProcess) endProcess = [] { QCoreApplication::quit(); };
    context.windows().setFactory(WindowId::FrmReal,
                                 [&context] { return std::make_unique<FrmReal>(context); });
    context.setExitSequence([&context, endProcess] { runExitSequence(context, endProcess); });
}

void FrmReal::runExitSequence(AppContext& context, const std::function<void()>& endProcess) {
    context.engine().stop();
    // an exit that arrives while a dialog or popup runs its own event loop (the desktop's
    // quit, the session ending) must not delete the window that runs it: close that loop
    // and only hide the windows; the composition root deletes them after the main loop
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* popup = QApplication::activePopupWidget();
    const bool nestedLoop = modal || popup;
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    if (popup) popup->close();
    for (WindowId id : kUnloadOrder) {
        if (!nestedLoop) {
            context.windows().unload(id);
        } else if (QWidget* window = context.windows().existing(id)) {
            window->hide();
        }
    }
    // the main window may be the one whose close event runs this: hide it now and let
    // the composition root delete it once the event loop has ended
    if (QWidget* main = context.windows().existing(WindowId::FrmReal)) main->hide();
    endProcess();
}

void FrmReal::connectTimers() {
    tmrForm_.setInterval(10);
    tmrisplay_.setInterval(1000);
    TmrPlayStatus_.setInterval(100);
    // about 30 frames a second looks continuous; the bar is redrawn only when it grows
    TmrPlay_.setInterval(ProgressPicture::kFastTickMs);
    // it wakes for the bar's next step: a coarse timer may come early and find none
    TmrPlay_.setTimerType(Qt::PreciseTimer);
    Timer1_.setInterval(400);
    connect(&tmrForm_, &QTimer::timeout, this, &FrmReal::tmrForm_Timer);
    connect(&tmrisplay_, &QTimer::timeout, this, &FrmReal::tmrisplay_Timer);
    connect(&TmrPlayStatus_, &QTimer::timeout, this, &FrmReal::TmrPlayStatus_Timer);
    connect(&TmrPlay_, &QTimer::timeout, this, &FrmReal::TmrPlay_Timer);
    connect(&Timer1_, &QTimer::timeout, this, &FrmReal::Timer1_Timer);
    statusSchedule_ = std::make_unique<StatusSchedule>(TmrPlayStatus_, context_.playlist(),
                                                       context_.volume(), context_.services().clock,
                                                       [this] { TmrPlayStatus_Timer(); });
}

void FrmReal::statusMayChange() {
    if (statusSchedule_) statusSchedule_->wake();
}

QTimer& FrmReal::playerTimer(PlayerTimer timer) { return timers_.timer(timer); }

void FrmReal::connectControls() {
    const FrmRealControls& c = controls_;
    connect(c.ImgPlay, &ImageControl::click, this, &FrmReal::ImgPlay_Click);
    connect(c.ImgPause, &ImageControl::click, this, &FrmReal::ImgPause_Click);
    connect(c.ImgS, &ImageControl::click, this, &FrmReal::ImgS_Click);
    connect(c.ImgN, &ImageControl::click, this, &FrmReal::ImgN_Click);
    connect(c.ImgB, &ImageControl::click, this, &FrmReal::ImgB_Click);
    connect(c.ImgAOpen, &ImageControl::click, this, &FrmReal::ImgAOpen_Click);
    connect(c.ImgList, &ImageControl::click, this, &FrmReal::ImgList_Click);
    connect(c.ImgList2, &ImageControl::click, this, &FrmReal::ImgList2_Click);
    connect(c.ImgMin, &ImageControl::click, this, &FrmReal::ImgMin_Click);
    connect(c.ImgExit, &ImageControl::click, this, &FrmReal::ImgExit_Click);
    connect(c.ImgMute, &ImageControl::click, this, &FrmReal::ImgMute_Click);
    connect(c.ImgRandom, &ImageControl::click, this,
            [this] { player_->toggleMode(PlayToggle::ImgRandom); });
    connect(c.ImgRepeat, &ImageControl::click, this,
            [this] { player_->toggleMode(PlayToggle::ImgRepeat); });
    connect(c.ImgIntro, &ImageControl::click, this,
            [this] { player_->toggleMode(PlayToggle::ImgIntro); });
    // the skin buttons are painted and take no mouse themselves; a screen reader
    // presses them through their hidden widgets, with the action a release runs
    for (QPushButton* button : c.Command1) {
        connect(button, &QPushButton::clicked, this, [this, button] {
            SkinButtonAction(*this, skinButtonIndex(*button), *this);
            repaintSkin();
        });
    }
    connect(c.LblIndex, &VbLabel::clicked, this, &FrmReal::LblIndex_Click);
    connect(c.Picstatus, &ProgressPicture::clicked, this, &FrmReal::Picstatus_Click);

    for (ImageControl* image : c.pressImages()) {
        connect(image, &ImageControl::mouseDown, image, [image] { image->setBorderStyle(1); });
        connect(image, &ImageControl::mouseUp, image, [image] { image->setBorderStyle(0); });
    }
    for (ImageControl* image : c.hoverImages()) {
        connect(image, &ImageControl::mouseMove, this, [this, image] { showHoverFrame(*image); });
    }
    connect(c.ImgMove, &ImageControl::mouseDown, this,
            [this](int, int, float x, float y) { imgMoveStart_.press(x, y); });
    connect(c.ImgMove, &ImageControl::mouseMove, this, [this](int button, int, float x, float y) {
        if (ListWindowLinks* lists = context_.listWindows())
            lists->ImgMove_MouseMove(*this, button, x, y);
    });
}

void FrmReal::ImgExit_Click() { context_.exitProgram(); }

void FrmReal::closeEvent(QCloseEvent* event) {
    // any unload of the main window is the exit; the sequence hides it, never deletes it
    // here, and ends the event loop
    if (!context_.exiting()) {
        event->ignore();
        context_.exitProgram();
        return;
    }
    event->accept();
}

void FrmReal::ImgMin_Click() {
    setWindowState(windowState() | Qt::WindowMinimized);
    if (ListWindowLinks* lists = context_.listWindows())
        lists->hideListWindowsOnMinimise(*this);
    else
        restoreListWindow = false;
    tmrForm_.start();
}

void FrmReal::tmrForm_Timer() {
    if (isMinimized()) return;
    // restored with no list window to bring back: every later tick would do nothing
    // until the next minimise arms the timer again
    if (!restoreListWindow) {
        tmrForm_.stop();
        return;
    }
    if (ListWindowLinks* lists = context_.listWindows()) lists->restorePlayListWindow(*this);
    tmrForm_.stop();
}

void FrmReal::ImgList_Click() {
    if (ListWindowLinks* lists = context_.listWindows()) lists->ImgList_Click(*this);
}

void FrmReal::ImgList2_Click() {
    if (ListWindowLinks* lists = context_.listWindows()) lists->ImgList2_Click(*this);
}

}  // namespace wavelon
