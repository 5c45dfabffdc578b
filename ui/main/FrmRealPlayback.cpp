/*
 * Joins the main window's controls and timer ticks to the player and engine. A transport click
 * frames its image and then passes the command on. The status tick reads the engine, fills the
 * labels, runs the progress tick early when the percent has moved, and last reports to
 * statusSchedule_, which sets its next wait. The progress tick sets its own interval and stops
 * itself once the engine is stopped.
 */
#include "ui/main/FrmReal.h"

#include "core/Marquee.h"
#include "core/Playlist.h"
#include "core/StatusText.h"
#include "core/StatusTick.h"
#include "engine/PlaybackEngine.h"
#include "platform/system/Clock.h"
#include "ui/AppContext.h"
#include "ui/main/ProgressPicture.h"
#include "ui/main/StatusSchedule.h"

#include <QTime>

namespace wavelon {

void FrmReal::ImgPlay_Click() {
    showCommandLook(TransportCommand::Play);
    player_.play();
}
void FrmReal::ImgPause_Click() {
    showCommandLook(TransportCommand::Pause);
    player_.pause();
}
void FrmReal::ImgS_Click() {
    showCommandLook(TransportCommand::Stop);
    player_.stop();
}
void FrmReal::ImgN_Click() {
    showCommandLook(TransportCommand::Next);
    player_.next();
}
void FrmReal::ImgB_Click() {
    showCommandLook(TransportCommand::Previous);
    player_.previous();
}
void FrmReal::ImgMute_Click() { player_.toggleMute(); }
void FrmReal::LblIndex_Click() { marquee_.titleClicked(); }
void FrmReal::Timer1_Timer() { marquee_.tick(); }
void FrmReal::tmrisplay_Timer() { player_.advanceTick(); }

void FrmReal::ImgAOpen_Click() {
    showHoverFrame(*controls_.ImgAOpen);
    // With no list windows present, the click only shows the hover frame.
    if (ListWindowLinks* lists = context_.listWindows()) lists->ImgAOpen_Click(*this);
}

void FrmReal::TmrPlayStatus_Timer() {
    const QTime now = context_.services().clock.now();
    const StatusTexts texts = statusTick(context_.engine(), ClockTime{now.hour(), now.minute()},
                                         marquee_.currentNumber(), context_.playlist().count());
    controls_.LblNTime->setCaption(QString::fromStdString(texts.clock));
    controls_.LblReal->setCaption(QString::fromStdString(texts.rate));
    controls_.LblPTime->setCaption(QString::fromStdString(texts.elapsed));
    controls_.lblptime2->setCaption(QString::fromStdString(texts.total));
    controls_.LblCurrenti->setCaption(QString::fromStdString(texts.number));
    // the progress tick waits for the bar's next step; a seek moves the bar sooner
    if (TmrPlay_.isActive() && progressTick(context_.engine()).percent != progressPercent_)
        TmrPlay_Timer();
    context_.statusTicked();
    const PlayState state = context_.engine().playState();
    // The state is read after the tick's work, so it reflects what that changed. Only a playing
    // clip has a moving time: once the quick ticks are used up, 400 ms until the change gives a
    // 402 ms wait, and 0 gives 1000 ms.
    statusSchedule_->ticked(
        state != PlayState::Stopped,
        state == PlayState::Playing ? msUntilTimeTextChanges(context_.engine().positionMs()) : 0);
}

void FrmReal::TmrPlay_Timer() {
    const ProgressTick tick = progressTick(context_.engine());
    // Stored even when nothing is drawn; otherwise the status tick would find a difference and
    // call this again on every pass.
    progressPercent_ = tick.percent;
    if (tick.draw) UpDateProGress(*controls_.Picstatus, progressPercent_);
    // with nothing active the bar is clear and stays so; whatever starts a clip
    // enables the timer again
    if (context_.engine().playState() == PlayState::Stopped) {
        TmrPlay_.stop();
        return;
    }
    const int interval =
        ProgressPicture::tickInterval(context_.engine().lengthMs(), tick.nextStepMs,
                                      context_.engine().playState() == PlayState::Paused);
    // Setting an active timer's interval restarts its wait, so an unchanged value is left alone.
    if (TmrPlay_.interval() != interval) TmrPlay_.setInterval(interval);
}

void FrmReal::UpDateProGress(ProgressPicture& SPic, std::int32_t percent) {
    SPic.updateProgress(percent);
}

void FrmReal::Picstatus_Click() {
    PlaybackEngine& engine = context_.engine();
    // seekX is in hundredths of the width, so the clip's length is needed to get milliseconds.
    engine.seekMs(seekTarget(engine.lengthMs(), controls_.Picstatus->seekX()));
}

}  // namespace wavelon
