/*
 * Drives playback by passing commands, engine events and list changes through the rules functions
 * and carrying out the EntryStart they return. Commands that may start an entry end in apply,
 * which updates state, selection and timers through showStart before it calls the engine. In
 * parallel, pathAfterClipChanged keeps the engine supplied with the path to go on with, and
 * clipFollowed later checks that prediction against the real advance. Both sides share state_ and
 * draws_, so a change to state_ has to come before the path is worked out again.
 */
#include "core/PlayInfo.h"

#include "core/DisplayTexts.h"
#include "core/MainDisplay.h"
#include "core/Marquee.h"
#include "core/PlayerTimers.h"
#include "core/Playlist.h"

namespace wavelon {

PlayInfo::PlayInfo(const PlayInfoLinks& links) : links_(links), draws_(links.random) {
    links_.engine.setListener(this);
    links_.playlist.setClickHandler(this);
    listWatch_ = links_.playlist.subscribe(*this);
}

// The engine and the list hold plain pointers to this object, so they are cleared here; the list
// subscription ends by itself when listWatch_ is destroyed.
PlayInfo::~PlayInfo() {
    links_.engine.setListener(nullptr);
    links_.playlist.setClickHandler(nullptr);
}

PlayMode PlayInfo::mode() const { return currentPlayMode(links_.toggles); }

void PlayInfo::apply(const EntryStart& start) {
    showStart(start);
    // A negative entry means the rules start nothing. The state may still have changed, so the
    // path after the clip is worked out again without disturbing the engine's current clip.
    if (start.entry < 0) {
        pathAfterClipChanged();
        return;
    }
    const std::string path = links_.playlist.fullPath(start.entry);
    if (start.rule == StartRule::Random) {
        links_.engine.setPath(path);
        links_.engine.stop();
    } else {
        links_.engine.stop();
        links_.engine.setPath(path);
    }
    // A kept resume position belongs to the entry that resumeEntry prepared, so it must not carry
    // over to the one starting here.
    resumeAt_.reset();
    links_.engine.start();
    pathAfterClipChanged();  // the engine takes it once it has started
}

void PlayInfo::showStart(const EntryStart& start) {
    // the state first: a clipOpened raised from inside the engine's start lands on it
    state_ = start.state;
    if (start.rule == StartRule::Sequential) links_.timers.enable(PlayerTimer::TmrPlay);
    if (start.entry >= 0 && start.rule != StartRule::RepeatOne) select(start.entry);
    // The title stops scrolling until clipOpened has composed the new info line and enables Timer1
    // again.
    if (start.rule == StartRule::Random) links_.timers.disable(PlayerTimer::Timer1);
}

// selectEntry raises the Click of both lists before it returns. The flag makes listClicked ignore
// them; otherwise the sequencer's own selection would be counted as the user's choice.
void PlayInfo::select(int index) {
    selecting_ = true;
    links_.playlist.selectEntry(index);
    selecting_ = false;
}

// Rehearses the clip's end and the advance tick on copies, leaving state_ as it is. The lookahead
// keeps the numbers it draws, so in random mode the later real tick arrives at the same entry.
std::string PlayInfo::nextPathAfterClip() {
    if (halted_ || links_.engine.playState() == PlayState::Stopped) return {};
    // a clip started and not open yet is answered for as it will be once it opens
    const SequencerState opened = state_.clipOpen ? state_ : rules::clipOpened(state_);
    KeptDraws::Lookahead draws = draws_.lookahead();
    const EntryStart start =
        rules::advanceTick(rules::clipClosed(opened), links_.playlist.count(), mode(), draws);
    return start.entry >= 0 ? links_.playlist.fullPath(start.entry) : std::string();
}

// pick_ remembers what the engine was told, for clipFollowed to compare. An empty path is sent as
// well, because it withdraws an earlier one.
void PlayInfo::pathAfterClipChanged() {
    std::string path = nextPathAfterClip();
    if (path.empty()) {
        pick_.reset();
    } else {
        pick_ = path;
    }
    links_.engine.setPathAfterClip(path);
}

// By now the engine is already on `path`, so the real tick normally only has to catch up the
// state, selection and timers. If pick_ was "/m/b.mp3" but the tick now chooses "/m/c.mp3", the
// engine is stopped and restarted on the latter.
void PlayInfo::clipFollowed(const std::string& path) {
    const bool picked = pick_ == path;
    pick_.reset();
    // the tick that the clip's end armed, without waiting for it
    const EntryStart start = rules::advanceTick(state_, links_.playlist.count(), mode(), draws_);
    showStart(start);
    const std::string chosen = start.entry >= 0 ? links_.playlist.fullPath(start.entry) : "";
    if (!picked || chosen != path) {
        // the rules chose otherwise than the engine went on with
        links_.engine.stop();
        if (chosen.empty()) return;
        links_.engine.setPath(chosen);
        links_.engine.start();
    }
    // a short clip may end before it is seen open: its follower is told now
    pathAfterClipChanged();
}

void PlayInfo::entryAppended(int /*index*/) { pathAfterClipChanged(); }

// The indices are shifted first, since the path is looked up in the list as it stands after the
// removal.
void PlayInfo::entryRemoved(int index) {
    state_ = rules::entryRemoved(state_, index);
    pathAfterClipChanged();
}

void PlayInfo::entriesCleared() {
    state_ = rules::entriesReplaced(state_);
    pathAfterClipChanged();
}

void PlayInfo::entriesReset() {
    state_ = rules::entriesReplaced(state_);
    pathAfterClipChanged();
}

void PlayInfo::selectionChanged(PlaylistView /*view*/, int /*index*/) {}

void PlayInfo::startNext() {
    apply(rules::startNext(state_, links_.playlist.count(), mode(), draws_));
}

int PlayInfo::entryInEngine() const {
    return rules::entryInEngine(state_, links_.playlist.count());
}

// Stop leaves the open and started marks set, so a stopped clip is recognised by those marks
// together with the engine's state. After a plain resume the marks still stand, and the closing
// startNext therefore starts nothing.
void PlayInfo::play() {
    const bool stoppedClip =
        (state_.clipOpen || state_.entryStarted) && links_.engine.playState() == PlayState::Stopped;
    if (stoppedClip && state_.entryChosen && !halted_) {
        playEntry(state_.nextIndex);  // the row clicked wins over resuming the stopped clip
        return;
    }
    if (links_.engine.canStart()) {
        links_.engine.start();
        // the engine moves there once the clip is open
        if (resumeAt_) links_.engine.seekMs(*resumeAt_);
        resumeAt_.reset();
        links_.timers.enable(PlayerTimer::Timer1);
        links_.timers.enable(PlayerTimer::TmrPlay);
        links_.timers.enable(PlayerTimer::tmrisplay);
        pathAfterClipChanged();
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
    // Timer1 has to be off before the caption is set, or its next tick would write the scrolling
    // line over it.
    disableDisplayTimers();
    links_.display.setLblIndexCaption(std::string(texts::kPausedCaption));
}

void PlayInfo::stop() {
    links_.engine.stop();
    // With the engine stopped the answer is an empty path, so the engine is left with nothing to
    // follow on with.
    pathAfterClipChanged();
    disableDisplayTimers();
    links_.display.setWindowCaption(std::string(texts::kStoppedCaption));
    links_.display.setLblIndexCaption(std::string(texts::kStoppedPrefix) +
                                      links_.engine.clipTitle());
    links_.display.setLblIndexToolTip("");
    links_.display.setLblRealCaption(std::string(texts::kStoppedRate));
    links_.display.clearPicstatus();
}

void PlayInfo::next() {
    links_.engine.stop();
    links_.timers.enable(PlayerTimer::TmrPlay);
    apply(rules::next(state_, links_.playlist.count(), mode(), draws_));
}

void PlayInfo::previous() {
    apply(rules::previous(state_, links_.playlist.count(), mode(), draws_));
}

void PlayInfo::toggleMute() {
    // The border is the source of the new value here; muteChanged goes the other way and copies
    // the engine's state to the border.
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
        // One pass leaves a single mode on: with ImgRepeat lit, a click on ImgRandom sets Random
        // on and Repeat and Intro off.
        for (const PlayToggle mode :
             {PlayToggle::ImgRandom, PlayToggle::ImgRepeat, PlayToggle::ImgIntro}) {
            links_.toggles.setOn(mode, mode == toggle);
        }
    }
    pathAfterClipChanged();  // the mode is read when the start is made
}

void PlayInfo::advanceTick() {
    apply(rules::advanceTick(state_, links_.playlist.count(), mode(), draws_));
}

void PlayInfo::albumLoaded() {
    state_ = rules::albumLoaded(state_);
    pathAfterClipChanged();
}

// Valid indices end at count - 1, so with 3 entries index 3 is ignored, as is the -1 of a list
// without a selection.
void PlayInfo::playEntry(int index) {
    if (halted_ || index < 0 || index >= links_.playlist.count()) {
        return;
    }
    apply(rules::playEntry(state_, links_.playlist.count(), index));
}

void PlayInfo::resumeEntry(int index, std::int32_t positionMs) {
    const int count = links_.playlist.count();
    if (index < 0 || index >= count) {
        return;
    }
    select(index);
    // what a start of the entry and its opening leave behind
    state_ = rules::clipOpened(rules::playEntry(state_, count, index).state);
    links_.engine.setPath(links_.playlist.fullPath(index));
    if (positionMs > 0) resumeAt_ = positionMs;
    pathAfterClipChanged();
}

void PlayInfo::haltForShutdown() {
    // Saved on the first halt only: a second call would store the forced true values, and a
    // refused shutdown could then no longer restore the real ones. The dropped advance is not
    // saved and stays dropped.
    if (!halted_) halted_ = HaltedFlags{state_.clipOpen, state_.entryStarted};
    state_.advancePending = false;
    state_.clipOpen = true;
    state_.entryStarted = true;
    pathAfterClipChanged();
}

void PlayInfo::resumeAfterRefusedShutdown() {
    if (!halted_) return;
    state_.clipOpen = halted_->clipOpen;
    state_.entryStarted = halted_->entryStarted;
    // Must be cleared before the path is worked out, because nextPathAfterClip answers with an
    // empty path as long as halted_ is set.
    halted_.reset();
    pathAfterClipChanged();
}

void PlayInfo::clipOpened(const std::string& /*location*/, const std::string& /*title*/) {
    // The clip is marked open before the marquee composes its line, which relies on that order;
    // the timers follow, so the first tick finds the new text.
    state_ = rules::clipOpened(state_);
    pathAfterClipChanged();
    links_.marquee.composeInfoLine();
    links_.timers.enable(PlayerTimer::TmrPlay);
    links_.timers.enable(PlayerTimer::Timer1);
    links_.timers.enable(PlayerTimer::tmrisplay);
}

// The path is deliberately not worked out again here: pick_ must survive until clipFollowed has
// compared it with what the engine went on with.
void PlayInfo::clipClosed() { state_ = rules::clipClosed(state_); }

void PlayInfo::clipFailed(const std::string& location, PlaybackFailure cause) {
    if (halted_) {
        return;  // halted for the shutdown: nothing may start any more
    }
    const rules::Failure failure = rules::clipFailed(state_, links_.playlist.count(), mode());
    state_ = failure.state;
    links_.marquee.showFailure(location, cause);
    // Lets the failure notice scroll although no clip is open.
    links_.timers.enable(PlayerTimer::Timer1);
    if (failure.roundOver) {
        links_.timers.disable(PlayerTimer::TmrPlay);
        links_.timers.disable(PlayerTimer::tmrisplay);
        return;
    }
    // The armed advance is carried out by this timer's next tick, not from inside the engine's
    // callback, which also leaves the notice visible for a moment.
    links_.timers.enable(PlayerTimer::tmrisplay);
}

void PlayInfo::clipTextsChanged() { links_.marquee.clipTextsChanged(); }

void PlayInfo::muteChanged(bool /*muted*/) {
    links_.toggles.setOn(PlayToggle::ImgMute, links_.engine.isMuted());
}

void PlayInfo::listClicked(PlaylistView /*view*/, int index) {
    if (selecting_) return;  // the rules counted the Click of their own selection
    state_ = rules::listClicked(state_, index);
    // The click moved nextIndex, so a path given to the engine earlier may now name the wrong
    // entry.
    pathAfterClipChanged();
}

void PlayInfo::listDoubleClicked(PlaylistView view) {
    playEntry(links_.playlist.selectedIndex(view));
}

}  // namespace wavelon
