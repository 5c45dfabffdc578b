#include "core/PlayInfo.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/DisplayTexts.h"
#include "core/MainDisplay.h"
#include "core/Marquee.h"
#include "core/PlayerTimers.h"
#include "core/Playlist.h"
#include "core/UniformRandom.h"

namespace wavelon {

namespace {

// Where an entry's index lies once row `removed` has gone; the removed row's own index
// names the entry that took its place.
int afterRemoval(int index, int removed) { return index > removed ? index - 1 : index; }

}  // namespace

PlayInfo::PlayInfo(const PlayInfoLinks& links) : links_(links) {
    links_.engine.setListener(this);
    links_.playlist.setClickHandler(this);
    listWatch_ = links_.playlist.subscribe(*this);
}

PlayInfo::~PlayInfo() {
    links_.engine.setListener(nullptr);
    links_.playlist.setClickHandler(nullptr);
}

void PlayInfo::stopEngine() {
    if (run_ != Run::Live) return;
    pick_.reset();  // the engine forgets it
    links_.engine.stop();
}

void PlayInfo::setEnginePath(const std::string& path) {
    if (run_ != Run::Live) {
        recorded_.path = path;
        return;
    }
    links_.engine.setPath(path);
}

void PlayInfo::startEngine() {
    if (run_ != Run::Live) {
        recorded_.started = true;
        return;
    }
    pick_.reset();
    links_.engine.start();
}

void PlayInfo::selectEntry(int index) {
    if (run_ != Run::Rehearsal) {
        links_.playlist.selectEntry(index);
    } else if (index >= 0 && index < links_.playlist.count()) {
        state_.nextIndex = index;  // what the lists' Click would do
    }
    state_.entryChosen = false;  // that Click was the sequencer's, not the user's
}

void PlayInfo::enableTimer(PlayerTimer timer) {
    if (run_ != Run::Rehearsal) links_.timers.enable(timer);
}

void PlayInfo::disableTimer(PlayerTimer timer) {
    if (run_ != Run::Rehearsal) links_.timers.disable(timer);
}

double PlayInfo::draw() {
    if (run_ == Run::Rehearsal) {
        if (peeked_ == drawnAhead_.size()) drawnAhead_.push_back(links_.random.next());
        return drawnAhead_[peeked_++];
    }
    if (drawnAhead_.empty()) return links_.random.next();
    const double d = drawnAhead_.front();
    drawnAhead_.pop_front();
    return d;
}

void PlayInfo::updatePathAfterClip() {
    if (run_ != Run::Live) return;
    const std::string path = pathAfterClip();
    if (path.empty()) {
        pick_.reset();
    } else {
        pick_ = path;
    }
    links_.engine.setPathAfterClip(path);
}

std::string PlayInfo::pathAfterClip() {
    if (halted_ || run_ != Run::Live || links_.engine.playState() == PlayState::Stopped) return {};
    const State saved = state_;
    run_ = Run::Rehearsal;
    recorded_ = {};
    peeked_ = 0;
    // a clip started and not open yet is answered for as it will be once it opens
    state_.clipOpen = true;
    state_.failedInRow.clear();
    clipClosed();
    advanceTick();
    run_ = Run::Live;
    state_ = saved;
    if (!recorded_.started) return {};
    return recorded_.path;
}

void PlayInfo::clipFollowed(const std::string& path) {
    const bool picked = pick_ == path;
    pick_.reset();
    run_ = Run::Follow;
    recorded_ = {};
    advanceTick();  // the tick that the clip's end armed, without waiting for it
    run_ = Run::Live;
    if (picked && recorded_.started && recorded_.path == path) return;
    // the rules chose otherwise than the engine went on with
    links_.engine.stop();
    if (recorded_.path.empty()) return;
    links_.engine.setPath(recorded_.path);
    if (recorded_.started) links_.engine.start();
}

void PlayInfo::entryAppended(int /*index*/) { updatePathAfterClip(); }

void PlayInfo::entryRemoved(int index) {
    state_.nextIndex = afterRemoval(state_.nextIndex, index);
    // one past the entry started, so that previous goes back from that entry's place
    state_.playCursor = afterRemoval(state_.playCursor - 1, index) + 1;
    // repeat one cannot repeat a removed entry: it goes on to the one at nextIndex
    if (state_.lastStartedIndex == index) state_.passOverRepeat = true;
    state_.lastStartedIndex = afterRemoval(state_.lastStartedIndex, index);
    state_.sourceIndex = state_.sourceIndex == index ? -1 : afterRemoval(state_.sourceIndex, index);
    std::set<int> failed;
    for (const int i : state_.failedInRow) {
        if (i != index) failed.insert(afterRemoval(i, index));
    }
    state_.failedInRow = std::move(failed);
    updatePathAfterClip();
}

void PlayInfo::entriesCleared() { forgetEntries(); }
void PlayInfo::entriesReset() { forgetEntries(); }

void PlayInfo::forgetEntries() {
    state_.sourceIndex = -1;
    state_.failedInRow.clear();
    updatePathAfterClip();
}

void PlayInfo::selectionChanged(PlaylistView /*view*/, int /*index*/) {}

void PlayInfo::startNext() {
    if (state_.clipOpen || links_.playlist.count() == 0) {
        return;
    }
    PlayMode mode = currentPlayMode(links_.toggles);
    if (mode == PlayMode::RepeatOne && state_.passOverRepeat) {
        mode = PlayMode::Sequential;
    }
    state_.passOverRepeat = false;
    switch (mode) {
        case PlayMode::Random:
            randomStart();
            startEngine();
            break;
        case PlayMode::RepeatOne:
            repeatStart();
            startEngine();
            break;
        case PlayMode::Sequential:
            sequentialStart();
            break;
    }
    updatePathAfterClip();
}

void PlayInfo::randomStart() {
    const int count = links_.playlist.count();
    draw();  // the first draw is discarded
    const double r = draw();
    // over all entries; the clamp guards count * r rounding up to count
    int i = std::clamp(static_cast<int>(std::floor(count * r)), 0, count - 1);
    if (i == state_.lastRandomIndex) {
        ++i;
    } else {
        state_.lastRandomIndex = i;
    }
    if (i > count - 1) {
        i = 0;
    }
    i = firstNotFailedFrom(i);
    state_.playCursor = i;
    state_.lastStartedIndex = i;
    state_.sourceIndex = i;
    selectEntry(i);
    setEnginePath(links_.playlist.fullPath(i));
    disableTimer(PlayerTimer::Timer1);
    stopEngine();
}

int PlayInfo::firstNotFailedFrom(int index) const {
    const int count = links_.playlist.count();
    for (int step = 0; step < count; ++step) {
        const int candidate = (index + step) % count;
        if (state_.failedInRow.count(candidate) == 0) {
            return candidate;
        }
    }
    return index;
}

int PlayInfo::entryInEngine() const {
    const int count = links_.playlist.count();
    const int wanted = state_.lastStartedIndex >= 0 ? state_.lastStartedIndex : state_.nextIndex;
    // entries may have been removed since; never hand the engine a path past the end
    return wanted < count ? wanted : 0;
}

void PlayInfo::repeatStart() {
    state_.advancePending = true;
    stopEngine();
    state_.sourceIndex = entryInEngine();
    setEnginePath(links_.playlist.fullPath(state_.sourceIndex));
}

void PlayInfo::sequentialStart() {
    const int count = links_.playlist.count();
    enableTimer(PlayerTimer::TmrPlay);
    if (state_.nextIndex > count - 1) {
        state_.nextIndex = 0;  // the entries it named were removed: the list loops
    }
    state_.playCursor = state_.nextIndex;
    if (state_.entryStarted) {
        return;
    }
    const int started = state_.playCursor;
    selectEntry(started);
    stopEngine();
    setEnginePath(links_.playlist.fullPath(started));
    state_.lastStartedIndex = started;
    state_.sourceIndex = started;
    startEngine();
    state_.entryStarted = true;
    state_.playCursor = started + 1;
    state_.nextIndex = state_.playCursor;
    if (state_.playCursor > count - 1) {
        state_.nextIndex = 0;
    }
}

void PlayInfo::play() {
    const bool stoppedClip =
        (state_.clipOpen || state_.entryStarted) && links_.engine.playState() == PlayState::Stopped;
    if (stoppedClip && state_.entryChosen && !halted_) {
        playEntry(state_.nextIndex);  // the row clicked wins over resuming the stopped clip
        return;
    }
    if (links_.engine.canStart()) {
        links_.engine.start();
        links_.timers.enable(PlayerTimer::Timer1);
        links_.timers.enable(PlayerTimer::TmrPlay);
        links_.timers.enable(PlayerTimer::tmrisplay);
        updatePathAfterClip();
    }
    startNext();
}

void PlayInfo::disableDisplayTimers() {
    links_.timers.disable(PlayerTimer::Timer1);
    links_.timers.disable(PlayerTimer::TmrPlay);
    links_.timers.disable(PlayerTimer::tmrisplay);
}

void PlayInfo::pause() {
    if (links_.engine.playState() == PlayState::Stopped) {
        return;
    }
    links_.engine.pause();
    disableDisplayTimers();
    links_.display.setLblIndexCaption(std::string(texts::kPausedCaption));
}

void PlayInfo::stop() {
    pick_.reset();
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
    if (state_.nextIndex == links_.playlist.count() + 1) {
        state_.nextIndex = 0;
    }
    pick_.reset();
    links_.engine.stop();
    state_.clipOpen = false;
    state_.entryStarted = false;
    links_.timers.enable(PlayerTimer::TmrPlay);
    startNext();
}

void PlayInfo::previous() {
    const int count = links_.playlist.count();
    state_.nextIndex = state_.nextIndex == 1 ? count - 1 : state_.playCursor - 2;
    if (state_.nextIndex < 0 || state_.nextIndex > count - 1) {
        // below the first, or past the end after removals: the last entry
        state_.nextIndex = count > 0 ? count - 1 : 0;
    }
    state_.clipOpen = false;
    state_.entryStarted = false;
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
    } else {
        for (const PlayToggle mode :
             {PlayToggle::ImgRandom, PlayToggle::ImgRepeat, PlayToggle::ImgIntro}) {
            links_.toggles.setOn(mode, mode == toggle);
        }
    }
    updatePathAfterClip();  // the mode is read when the start is made
}

void PlayInfo::advanceTick() {
    if (state_.advancePending) {
        startNext();
        // cleared after the call: a repeat start made from this tick is undone at once
        state_.advancePending = false;
    }
}

void PlayInfo::albumLoaded() {
    state_.entryChosen = false;
    state_.nextIndex = 0;
    state_.clipOpen = false;
    state_.entryStarted = false;
    state_.lastStartedIndex = -1;
    state_.sourceIndex = -1;
    state_.failedInRow.clear();
    state_.passOverRepeat = false;
    updatePathAfterClip();
}

void PlayInfo::playEntry(int index) {
    if (halted_ || index < 0 || index >= links_.playlist.count()) {
        return;
    }
    state_.nextIndex = index;
    state_.clipOpen = false;
    state_.entryStarted = false;
    state_.advancePending = false;  // it belonged to the clip this start replaces
    sequentialStart();
    updatePathAfterClip();
}

void PlayInfo::haltForShutdown() {
    if (!halted_) halted_ = HaltedFlags{state_.clipOpen, state_.entryStarted};
    state_.advancePending = false;
    state_.clipOpen = true;
    state_.entryStarted = true;
    updatePathAfterClip();
}

void PlayInfo::resumeAfterRefusedShutdown() {
    if (!halted_) return;
    state_.clipOpen = halted_->clipOpen;
    state_.entryStarted = halted_->entryStarted;
    halted_.reset();
    updatePathAfterClip();
}

void PlayInfo::clipOpened(const std::string& /*location*/, const std::string& /*title*/) {
    state_.clipOpen = true;
    state_.failedInRow.clear();
    links_.marquee.composeInfoLine();
    links_.timers.enable(PlayerTimer::TmrPlay);
    links_.timers.enable(PlayerTimer::Timer1);
    links_.timers.enable(PlayerTimer::tmrisplay);
    updatePathAfterClip();
}

void PlayInfo::clipClosed() {
    if (!state_.clipOpen) {
        return;
    }
    state_.clipOpen = false;
    state_.entryStarted = false;
    state_.advancePending = true;
}

bool PlayInfo::everyEntryFailedInRow() const {
    for (int i = 0; i < links_.playlist.count(); ++i) {
        if (state_.failedInRow.count(i) == 0) {
            return false;
        }
    }
    return true;
}

void PlayInfo::clipFailed(const std::string& location, PlaybackFailure cause) {
    if (halted_) {
        return;  // halted for the shutdown: nothing may start any more
    }
    state_.clipOpen = false;  // a stream that dropped fails after it opened
    state_.entryStarted = false;
    links_.marquee.showFailure(location, cause);
    links_.timers.enable(PlayerTimer::Timer1);
    if (state_.sourceIndex >= 0) state_.failedInRow.insert(state_.sourceIndex);
    if (everyEntryFailedInRow()) {
        // one round and no more; a later play starts the next round
        state_.failedInRow.clear();
        state_.advancePending = false;
        links_.timers.disable(PlayerTimer::TmrPlay);
        links_.timers.disable(PlayerTimer::tmrisplay);
        return;
    }
    if (currentPlayMode(links_.toggles) == PlayMode::RepeatOne) {
        state_.passOverRepeat = true;
        state_.nextIndex =
            state_.sourceIndex + 1 < links_.playlist.count() ? state_.sourceIndex + 1 : 0;
    }
    state_.advancePending = true;
    links_.timers.enable(PlayerTimer::tmrisplay);
}

void PlayInfo::clipTextsChanged() { links_.marquee.clipTextsChanged(); }

void PlayInfo::muteChanged(bool /*muted*/) {
    links_.toggles.setOn(PlayToggle::ImgMute, links_.engine.isMuted());
}

void PlayInfo::listClicked(PlaylistView /*view*/, int index) {
    state_.nextIndex = index;
    state_.entryChosen = true;
    updatePathAfterClip();  // a follow's own selection tells nothing: its clip opens next
}

void PlayInfo::listDoubleClicked(PlaylistView view) {
    playEntry(links_.playlist.selectedIndex(view));
}

}  // namespace wavelon
