/*
 * Carries out the shutdown window's commands and its timed power-off. CmdOK_Click acts on the
 * selected option, asking first for power-off and restart, while Timer1_Timer compares the
 * reservation boxes with the clock and starts the power-off when they are due. Both ways end in
 * requestPower, whose callback does nothing on success and on refusal shows the hidden windows
 * again, then reports the reason. The constructor builds the controls first, since the
 * connections, Form_Load and the timer all use them.
 */
#include "ui/shutdown/Down.h"

#include "core/PlayInfo.h"
#include "core/ShutdownReservation.h"
#include "engine/PlaybackEngine.h"
#include "platform/controls/ImageControl.h"
#include "platform/controls/Twips.h"
#include "platform/system/Clock.h"
#include "platform/system/MessageBox.h"
#include "ui/AppContext.h"
#include "ui/shutdown/PowerRefusalMessage.h"
#include "ui/shutdown/ShutdownTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <optional>

namespace wavelon {

namespace {

// Seconds are dropped, so 23:30:00 and 23:30:59 both give {23, 30}.
ClockTime clockTime(const QTime& time) { return {time.hour(), time.minute()}; }

// The windows the timed shutdown hides, in its order.
constexpr WindowId kHiddenByTimedShutdown[] = {WindowId::frmlist2, WindowId::frmlist,
                                               WindowId::FrmReal};

bool isShown(WindowRegistry& windows, WindowId id) {
    const QWidget* window = windows.existing(id);
    return window != nullptr && window->isVisible();
}

void hideIfExists(WindowRegistry& windows, WindowId id) {
    if (QWidget* window = windows.existing(id)) window->hide();
}

// Takes ids instead of pointers and looks each one up again, so a window that no longer exists is
// skipped.
void showAgain(WindowRegistry& windows, const std::vector<WindowId>& hidden) {
    for (WindowId id : hidden)
        if (QWidget* window = windows.existing(id)) window->show();
}

}  // namespace

Down::Down(AppContext& ctx) : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), ctx_(ctx) {
    setObjectName(QStringLiteral("Down"));
    setWindowTitle(QString::fromUtf8(shutdown_texts::kDownCaption));
    setFixedSize(twipsToPixels(3300), twipsToPixels(2640));
    buildControls();

    connect(VSH, &QScrollBar::valueChanged, this, &Down::VSH_Change);
    connect(VSM, &QScrollBar::valueChanged, this, &Down::VSM_Change);
    connect(CmdOK, &QPushButton::clicked, this, &Down::CmdOK_Click);
    connect(ImgExit, &ImageControl::mouseDown, ImgExit, [this] { ImgExit->setBorderStyle(1); });
    connect(ImgExit, &ImageControl::mouseUp, ImgExit, [this] { ImgExit->setBorderStyle(0); });
    connect(ImgExit, &ImageControl::click, this, &Down::ImgExit_Click);
    connect(Timer1, &QTimer::timeout, this, &Down::Timer1_Timer);

    Form_Load();
    Timer1->start();
}

void Down::Form_Load() {
    const ReservationBoxes boxes = initialReservation(clockTime(ctx_.services().clock.now()));
    // The boxes are filled before the spins are set, because the spins' handlers read them.
    TxtH->setText(QString::fromStdString(boxes.hour));
    TxtM->setText(QString::fromStdString(boxes.minute));
    CboAM->setEditText(QString::fromStdString(boxes.dayHalf));
    // the spins' resting value; each change handler runs once and only rewrites its box
    VSH->setValue(kSpinRest);
    VSM->setValue(kSpinRest);
    // the first option in the tab order takes the focus and with it the selection
    OptDown->setChecked(true);
    OptDown->setFocus();
}

// An arrow moves the spin from 2 to 1 or 3. Setting it back emits valueChanged again, so the
// handler runs once more with the resting value; that call's own setValue changes nothing, which
// ends the recursion. If stepHour gives no value, the box keeps its text but the spin still
// returns to rest.
void Down::VSH_Change(int value) {
    if (const std::optional<std::string> stepped = stepHour(TxtH->text().toStdString(), value))
        TxtH->setText(QString::fromStdString(*stepped));
    VSH->setValue(kSpinRest);
}

// Works as VSH_Change does, and writes only TxtM, so a minute step does not carry into the hour.
void Down::VSM_Change(int value) {
    if (const std::optional<std::string> stepped = stepMinute(TxtM->text().toStdString(), value))
        TxtM->setText(QString::fromStdString(*stepped));
    VSM->setValue(kSpinRest);
}

void Down::CmdOK_Click() {
    using namespace shutdown_texts;
    PowerAction action;
    const char* question;
    const char* title;
    if (OptDown->isChecked()) {
        action = PowerAction::PowerOff;
        question = kShutdownQuestion;
        title = kShutdownTitle;
    } else if (OptReboot->isChecked()) {
        action = PowerAction::Reboot;
        question = kRebootQuestion;
        title = kRebootTitle;
    } else if (OptLog->isChecked()) {
        // Logging off skips the visibility test below as well, and hides nothing, so there is no
        // window to restore.
        request(PowerAction::LogOff, {});
        return;
    } else {
        return;
    }

    WindowRegistry& windows = ctx_.windows();
    if (!isShown(windows, WindowId::FrmReal) && !isShown(windows, WindowId::frmlist) &&
        !isShown(windows, WindowId::frmlist2))
        return;
    std::vector<WindowId> hidden;
    for (WindowId id : {WindowId::frmlist, WindowId::frmlist2}) {
        // Noted before hiding, so that a refusal brings back only what was on screen: with frmlist
        // shown and frmlist2 already hidden, the list holds frmlist alone.
        if (isShown(windows, id)) hidden.push_back(id);
        hideIfExists(windows, id);
    }
    const MessageAnswer answer =
        ctx_.services().messages.show(this, QString::fromUtf8(title), QString::fromUtf8(question),
                                      MessageIcon::None, MessageButtons::YesNo);
    if (answer == MessageAnswer::Yes) request(action, std::move(hidden));
}

void Down::request(PowerAction action, std::vector<WindowId> hidden) {
    // The lambda holds its own copy of the list and a QPointer to this window, so it can run after
    // this method has returned and does nothing once the window is destroyed.
    requestPower(ctx_.services().power, action,
                 [self = QPointer<Down>(this), action, hidden](const PowerResult& result) {
                     if (result.ok || !self) return;
                     showAgain(self->ctx_.windows(), hidden);
                     self->reportRefusal(action, result.refusal);
                 });
}

void Down::reportRefusal(PowerAction action, PowerRefusal refusal) {
    ctx_.services().messages.show(this, QString::fromUtf8(kMessageTitle),
                                  powerRefusalMessage(action, refusal), MessageIcon::Critical,
                                  MessageButtons::Ok);
}

void Down::ImgExit_Click() { hide(); }

void Down::Timer1_Timer() {
    if (!ChkDown->isChecked()) return;
    // Read afresh on each tick, so an edited time counts from the next check.
    const ReservationBoxes boxes{TxtH->text().toStdString(), TxtM->text().toStdString(),
                                 CboAM->currentText().toStdString()};
    if (!reservationDue(true, boxes, clockTime(ctx_.services().clock.now()))) {
        firedInThisMinute_ = false;
        return;
    }
    if (firedInThisMinute_) return;

    WindowRegistry& windows = ctx_.windows();
    hiddenForShutdown_.clear();
    for (WindowId id : kHiddenByTimedShutdown)
        if (isShown(windows, id)) hiddenForShutdown_.push_back(id);
    // Leaves before the flag is set, so later ticks in the same minute try again if one of the
    // windows has been shown by then.
    if (hiddenForShutdown_.empty()) return;
    // Set ahead of the request, so a tick in the same minute does not send a second one while the
    // first is unanswered.
    firedInThisMinute_ = true;
    for (WindowId id : kHiddenByTimedShutdown) hideIfExists(windows, id);

    ctx_.engine().stop();
    windows.window(WindowId::TmrDown).show();
    if (ctx_.hasPlayer()) ctx_.player().haltForShutdown();
    requestPower(ctx_.services().power, PowerAction::PowerOff,
                 [self = QPointer<Down>(this)](const PowerResult& result) {
                     if (!result.ok && self) self->timedShutdownRefused(result.refusal);
                 });
}

// Undoes the visible steps before the message box opens. ChkDown and firedInThisMinute_ are left
// alone, so the reservation stays in force.
void Down::timedShutdownRefused(PowerRefusal refusal) {
    // left hidden, the player would run on unseen and refuse every new start
    WindowRegistry& windows = ctx_.windows();
    if (QWidget* notice = windows.existing(WindowId::TmrDown)) notice->hide();
    showAgain(windows, hiddenForShutdown_);
    hiddenForShutdown_.clear();
    if (ctx_.hasPlayer()) ctx_.player().resumeAfterRefusedShutdown();
    reportRefusal(PowerAction::PowerOff, refusal);
}

void Down::keyPressEvent(QKeyEvent* event) {
    // Enter anywhere in the window presses the default button, as in a dialog
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A default button reacts to Enter by itself only inside a QDialog, and this window is a
        // plain QWidget. Keys that the focused control accepts do not get here.
        CmdOK->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace wavelon
