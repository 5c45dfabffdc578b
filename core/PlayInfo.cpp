#include "core/PlayInfo.h"

#include <algorithm>
#include <cmath>

#include "core/DisplayTexts.h"
#include "core/MainDisplay.h"
#include "core/Marquee.h"
#include "core/PlayerTimers.h"
#include "core/Playlist.h"
#include "core/UniformRandom.h"

namespace wavelon {

PlayInfo::PlayInfo(const PlayInfoLinks& links) : links_(links) {
    links_.engine.setListener(this);
    links_.playlist.setClickHandler(this);
}

PlayInfo::~PlayInfo() {
    links_.engine.setListener(nullptr);
    links_.playlist.setClickHandler(nullptr);
}

void PlayInfo::startNext() {
    if (clipOpen_ || links_.playlist.count() == 0) {
        return;
    }
    PlayMode mode = currentPlayMode(links_.toggles);
    if (mode == PlayMode::RepeatOne && passOverRepeat_) {
        mode = PlayMode::Sequential;
    }
    passOverRepeat_ = false;
    switch (mode) {
        case PlayMode::Random:
            randomStart();
            links_.engine.start();
            break;
        case PlayMode::RepeatOne:
            repeatStart();
            links_.engine.start();
            break;
        case PlayMode::Sequential:
            sequentialStart();
            break;
    }
}

void PlayInfo::randomStart() {
    const int count = links_.playlist.count();
    links_.random.next();  // the first draw is discarded
    const double r = links_.random.next();
    // over all entries; the clamp guards count * r rounding up to count
    int i = std::clamp(static_cast<int>(std::floor(count * r)), 0, count - 1);
    if (i == lastRandomIndex_) {
        ++i;
    } else {
        lastRandomIndex_ = i;
    }
    if (i > count - 1) {
        i = 0;
    }
    i = firstNotFailedFrom(i);
    playCursor_ = i;
    lastStartedIndex_ = i;
    sourceIndex_ = i;
    links_.playlist.selectEntry(i);
    links_.engine.setPath(links_.playlist.fullPath(i));
    links_.timers.disable(PlayerTimer::Timer1);
    links_.engine.stop();
}

int PlayInfo::firstNotFailedFrom(int index) const {
    const int count = links_.playlist.count();
    for (int step = 0; step < count; ++step) {
        const int candidate = (index + step) % count;
        if (failedInRow_.count(candidate) == 0) {
            return candidate;
        }
    }
    return index;
}

int PlayInfo::entryInEngine() const {
    const int count = links_.playlist.count();
    const int wanted = lastStartedIndex_ >= 0 ? lastStartedIndex_ : nextIndex_;
    // entries may have been removed since; never hand the engine a path past the end
    return wanted < count ? wanted : 0;
}

void PlayInfo::repeatStart() {
    advancePending_ = true;
    links_.engine.stop();
    sourceIndex_ = entryInEngine();
    links_.engine.setPath(links_.playlist.fullPath(sourceIndex_));
}

void PlayInfo::sequentialStart() {
    const int count = links_.playlist.count();
    links_.timers.enable(PlayerTimer::TmrPlay);
    playCursor_ = nextIndex_;
    if (playCursor_ > count - 1) {
        nextIndex_ = 0;
        return;
    }
    if (entryStarted_) {
        return;
    }
    const int started = playCursor_;
    links_.playlist.selectEntry(started);
    links_.engine.stop();
    links_.engine.setPath(links_.playlist.fullPath(started));
    lastStartedIndex_ = started;
    sourceIndex_ = started;
    links_.engine.start();
    entryStarted_ = true;
    playCursor_ = started + 1;
    nextIndex_ = playCursor_;
    if (playCursor_ > count - 1) {
        nextIndex_ = 0;
    }
}

void PlayInfo::play() {
    if (links_.engine.canStart()) {
        links_.engine.start();
        links_.timers.enable(PlayerTimer::Timer1);
        links_.timers.enable(PlayerTimer::TmrPlay);
        links_.timers.enable(PlayerTimer::tmrisplay);
    }
    startNext();
}

void PlayInfo::disableDisplayTimers() {
    links_.timers.disable(PlayerTimer::Timer1);
    links_.timers.disable(PlayerTimer::TmrPlay);
    links_.timers.disable(PlayerTimer::tmrisplay);
}

void PlayInfo::pause() {
    if (links_.engine.playState() == PlaybackEngine::kStopped) {
        return;
    }
    links_.engine.pause();
    disableDisplayTimers();
    links_.display.setLblIndexCaption(std::string(texts::kPausedCaption));
}

void PlayInfo::stop() {
    links_.engine.stop();
    disableDisplayTimers();
    links_.display.setWindowCaption(std::string(texts::kStoppedCaption));
    links_.display.setLblIndexCaption(std::string(texts::kStoppedPrefix) +
                                      links_.engine.clipTitle());
    links_.display.setLblIndexToolTip("");
    links_.display.setLblRealCaption(std::string(texts::kStoppedRate));
    links_.display.clearPicstatus();
}

void PlayInfo::next() {
    if (nextIndex_ == links_.playlist.count() + 1) {
        nextIndex_ = 0;
    }
    links_.engine.stop();
    clipOpen_ = false;
    entryStarted_ = false;
    links_.timers.enable(PlayerTimer::TmrPlay);
    startNext();
}

void PlayInfo::previous() {
    const int count = links_.playlist.count();
    nextIndex_ = nextIndex_ == 1 ? count - 1 : playCursor_ - 2;
    if (nextIndex_ < 0) {
        nextIndex_ = count > 0 ? count - 1 : 0;
    }
    clipOpen_ = false;
    entryStarted_ = false;
    startNext();
}

void PlayInfo::toggleMute() {
    const bool mute = !links_.toggles.isOn(PlayToggle::ImgMute);
    links_.toggles.setOn(PlayToggle::ImgMute, mute);
    links_.engine.setMuted(mute);
}

void PlayInfo::toggleMode(PlayToggle toggle) {
    if (toggle == PlayToggle::ImgMute) {
        return;
    }
    if (links_.toggles.isOn(toggle)) {
        links_.toggles.setOn(toggle, false);
        return;
    }
    for (const PlayToggle mode :
         {PlayToggle::ImgRandom, PlayToggle::ImgRepeat, PlayToggle::ImgIntro}) {
        links_.toggles.setOn(mode, mode == toggle);
    }
}

void PlayInfo::advanceTick() {
    if (advancePending_) {
        startNext();
        // cleared after the call: a repeat start made from this tick is undone at once
        advancePending_ = false;
    }
}

void PlayInfo::albumLoaded() {
    nextIndex_ = 0;
    clipOpen_ = false;
    entryStarted_ = false;
    lastStartedIndex_ = -1;
    sourceIndex_ = -1;
    failedInRow_.clear();
    passOverRepeat_ = false;
}

void PlayInfo::playEntry(int index) {
    if (halted_ || index < 0 || index >= links_.playlist.count()) {
        return;
    }
    nextIndex_ = index;
    clipOpen_ = false;
    entryStarted_ = false;
    sequentialStart();
}

void PlayInfo::haltForShutdown() {
    if (!halted_) halted_ = HaltedFlags{clipOpen_, entryStarted_};
    advancePending_ = false;
    clipOpen_ = true;
    entryStarted_ = true;
}

void PlayInfo::resumeAfterRefusedShutdown() {
    if (!halted_) return;
    clipOpen_ = halted_->clipOpen;
    entryStarted_ = halted_->entryStarted;
    halted_.reset();
}

void PlayInfo::clipOpened(const std::string& /*location*/, const std::string& /*title*/) {
    clipOpen_ = true;
    failedInRow_.clear();
    links_.marquee.composeInfoLine();
    links_.timers.enable(PlayerTimer::TmrPlay);
    links_.timers.enable(PlayerTimer::Timer1);
    links_.timers.enable(PlayerTimer::tmrisplay);
}

void PlayInfo::clipClosed() {
    if (!clipOpen_) {
        return;
    }
    clipOpen_ = false;
    entryStarted_ = false;
    advancePending_ = true;
}

bool PlayInfo::everyEntryFailedInRow() const {
    for (int i = 0; i < links_.playlist.count(); ++i) {
        if (failedInRow_.count(i) == 0) {
            return false;
        }
    }
    return true;
}

void PlayInfo::clipFailed(const std::string& location, PlaybackFailure cause) {
    if (halted_) {
        return;  // halted for the shutdown: nothing may start any more
    }
    clipOpen_ = false;  // a stream that dropped fails after it opened
    entryStarted_ = false;
    links_.marquee.showFailure(location, cause);
    links_.timers.enable(PlayerTimer::Timer1);
    failedInRow_.insert(sourceIndex_);
    if (everyEntryFailedInRow()) {
        // one round and no more; a later play starts the next round
        failedInRow_.clear();
        advancePending_ = false;
        links_.timers.disable(PlayerTimer::TmrPlay);
        links_.timers.disable(PlayerTimer::tmrisplay);
        return;
    }
    if (currentPlayMode(links_.toggles) == PlayMode::RepeatOne) {
        passOverRepeat_ = true;
        nextIndex_ = sourceIndex_ + 1 < links_.playlist.count() ? sourceIndex_ + 1 : 0;
    }
    advancePending_ = true;
    links_.timers.enable(PlayerTimer::tmrisplay);
}

void PlayInfo::clipTextsChanged() { links_.marquee.clipTextsChanged(); }

void PlayInfo::muteChanged(bool /*muted*/) {
    links_.toggles.setOn(PlayToggle::ImgMute, links_.engine.isMuted());
}

void PlayInfo::listClicked(PlaylistView /*view*/, int index) { nextIndex_ = index; }

void PlayInfo::listDoubleClicked(PlaylistView /*view*/) { play(); }

}  // namespace wavelon
