#pragma once

// The play sequencer: carries out what the sequencer's rules decide (core/SequencerRules.h)
// on the engine, the lists, the timers and the texts.
//
//  1. Each command and engine event hands the rules the state, the list's count, the
//     play mode read from the toggles and the random draws, then applies the result:
//     the new state first, then the lists' selection, the timers and the engine's
//     stop, setPath and start, in the order a start makes them.
//  2. A selection the sequencer makes raises the lists' Click; the rules have counted
//     it already, so it is not counted again as the user's.
//  3. Gapless advance: after every change that may change the path after the clip (an
//     entry's start, open or follow, a list change, a mode switch, a click, stop, a
//     shutdown hold), the rules run the clip's end and the advance tick on a copy of
//     the state, with draws taken ahead and kept for the real start, and the engine is
//     told the path (setPathAfterClip). When the engine then follows the clip with that
//     path, the tick runs at once, for real, without the engine's stop, setPath and
//     start.
//  4. A double-click plays its row at once, and so does play after stop when a row was
//     clicked since the sequencer last selected one, instead of resuming the stopped
//     clip.
//  5. A scheduled shutdown holds the player: the clip counts as open and started, so
//     nothing starts; a refused shutdown gives the flags back.

#include <cstdint>
#include <optional>
#include <string>

#include "core/KeptDraws.h"
#include "core/PlayToggles.h"
#include "core/PlayerTimers.h"
#include "core/Playlist.h"
#include "core/PlaylistEvents.h"
#include "core/PlaylistObserver.h"
#include "core/SequencerRules.h"
#include "engine/PlaybackEngine.h"

namespace wavelon {

class MainDisplay;
class Marquee;

// What the sequencer reaches; the main window provides the toggles, timers and display.
struct PlayInfoLinks {
    PlaybackEngine& engine;
    Playlist& playlist;
    PlayToggles& toggles;
    PlayerTimers& timers;
    MainDisplay& display;
    Marquee& marquee;
    RandomSource& random;
};

// Module PlayInfo. For its lifetime it is the engine's listener and the play list's
// click handler (it attaches itself on construction and detaches on destruction), so
// engine events and list clicks reach it without further wiring. Every link must
// outlive it.
class PlayInfo final : public PlaybackListener,
                       public PlaylistClickHandler,
                       private PlaylistObserver {
public:
    explicit PlayInfo(const PlayInfoLinks& links);
    ~PlayInfo() override;
    PlayInfo(const PlayInfo&) = delete;
    PlayInfo& operator=(const PlayInfo&) = delete;

    // Starts the next entry by the play mode (the rules' outline). Calls no engine
    // operation while a clip is open or the list is empty.
    void startNext();

    // ImgPlay, menu "재생": when stop has halted the clip started last and a row was
    // clicked since the sequencer last selected one, plays that row (playEntry).
    // Otherwise resumes or starts the engine's current source when it can start (and
    // enables the marquee, progress and advance timers), then startNext, which starts
    // nothing while a clip is open.
    void play();
    // ImgPause: while the engine is active, pauses it, disables the three timers and
    // shows "일시정지..!!" in LblIndex; while stopped, does nothing.
    void pause();
    // ImgS: stops the engine, disables the three timers, shows the stopped texts
    // (caption, "정지 : " + title, no tooltip, "00.0Kbps/스테레오") and clears the
    // progress bar. The sequencer state stays.
    void stop();
    // ImgN: wraps a nextIndex of count + 1 to 0, stops the engine, clears the open and
    // started marks, enables the progress timer and runs startNext.
    void next();
    // ImgB: moves nextIndex back (from the first entry, or below 0, to the last; past the
    // end after removals, to the last), clears the open and started marks and runs
    // startNext.
    void previous();
    // ImgMute: flips the border of ImgMute and mutes or unmutes the engine to match.
    void toggleMute();
    // ImgRandom, ImgRepeat, ImgIntro: an active toggle turns off; an inactive one turns
    // on and the other two off. ImgMute is not a mode and is ignored here.
    void toggleMode(PlayToggle toggle);
    // A tick of the advance timer tmrisplay: runs an armed advance, then disarms.
    void advanceTick();

    // The album command loaded a complete album: nextIndex 0, clip not open, no entry
    // started; it issues play() next.
    void albumLoaded();
    // Files opened from the desktop, a double-click: the entry at index starts at once,
    // whatever plays and in every mode, and the sequence goes on after it; an advance
    // armed for the clip it replaces is dropped. Ignored for an index outside the list
    // and while a scheduled shutdown holds the player.
    void playEntry(int index);
    // The last run's entry comes back stopped, as if it had been played and stopped:
    // the engine holds its path, and the next play starts it at positionMs. Ignored for
    // an index outside the list.
    void resumeEntry(int index, std::int32_t positionMs);
    // Where that play will start the entry, until it has or another entry starts.
    std::optional<std::int32_t> resumePosition() const { return resumeAt_; }
    // The scheduled shutdown: no advance, the clip counts as open and started, so
    // nothing starts any more.
    void haltForShutdown();
    // The system refused that shutdown: the flags go back to what they were before the
    // halt, so the player can be started again instead of staying stuck.
    void resumeAfterRefusedShutdown();

    // PlaybackListener: marks the clip open, composes the info line, enables the
    // progress, marquee and advance timers.
    void clipOpened(const std::string& location, const std::string& title) override;
    // After a clipOpened: clip not open, no entry started, advance armed. Otherwise
    // ignored.
    void clipClosed() override;
    // The entry started last could not be played: the title label says so until the
    // next clip opens, and the advance is armed unless every entry of the list has now
    // failed in a row; then the progress and advance timers stop.
    void clipFailed(const std::string& location, PlaybackFailure cause) override;
    // A stream's new song: the marquee shows it.
    void clipTextsChanged() override;
    // Shows the engine's mute state on ImgMute.
    void muteChanged(bool muted) override;
    // The engine followed the clip that just closed with `path`: the armed advance runs
    // now; the engine is only stopped and given a path when the rules chose another.
    void clipFollowed(const std::string& path) override;

    // PlaylistClickHandler: nextIndex = index.
    void listClicked(PlaylistView view, int index) override;
    // playEntry of the row selected in `view`.
    void listDoubleClicked(PlaylistView view) override;

    int nextIndex() const { return state_.nextIndex; }
    int playCursor() const { return state_.playCursor; }
    bool clipOpen() const { return state_.clipOpen; }
    bool advancePending() const { return state_.advancePending; }
    bool entryStarted() const { return state_.entryStarted; }
    int lastRandomIndex() const { return state_.lastRandomIndex; }
    // The entry that the last random or sequential start began; -1 before any.
    int lastStartedIndex() const { return state_.lastStartedIndex; }
    // The entry the engine holds, and the one a repeat start hands it: the entry started
    // last, or nextIndex before any; entry 0 when that lies past the end of the list.
    int entryInEngine() const;

private:
    PlayMode mode() const;
    // Carries out a start the rules made (outline, 1).
    void apply(const EntryStart& start);
    // The state, selection and timers of a start; the engine is not called.
    void showStart(const EntryStart& start);
    void select(int index);
    void disableDisplayTimers();
    // The path the advance after the clip's end would start, "" for none (and while the
    // engine is stopped or a shutdown holds the player): the rules on a copy of the
    // state, a clip started and not open yet taken as open. Changes nothing but the
    // draws kept ahead, which the real start takes in the same order.
    std::string nextPathAfterClip();
    // Called after every change that may change that answer: tells the engine.
    void pathAfterClipChanged();

    // PlaylistObserver: any change of the list may change the path after the clip; a
    // removal moves the indices past it, a clear or reload forgets which entries failed.
    void entryAppended(int index) override;
    void entryRemoved(int index) override;
    void entriesCleared() override;
    void entriesReset() override;
    void selectionChanged(PlaylistView view, int index) override;

    PlayInfoLinks links_;
    SequencerState state_;
    KeptDraws draws_;
    // the sequencer selects an entry: the Click it raises is no user's
    bool selecting_ = false;
    // the path given to the engine for after the open clip
    std::optional<std::string> pick_;
    PlaylistSubscription listWatch_;
    struct HaltedFlags {
        bool clipOpen;
        bool entryStarted;
    };
    std::optional<HaltedFlags> halted_;
    std::optional<std::int32_t> resumeAt_;
};

}  // namespace wavelon
