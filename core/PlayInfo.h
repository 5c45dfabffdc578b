#pragma once

// The play sequencer: which entry of the play list plays next, and the transport.
//
//  1. startNext does nothing while a clip is open or the list is empty; otherwise it
//     reads the play mode from the toggles: random, repeat one, else sequential.
//  2. Random start: two draws, the first discarded; i = floor(count * r2); an i equal to
//     the last kept one moves on by one (past the end: 0), and so does an i that has
//     failed since a clip last opened, to the next entry that has not; the entry is
//     selected in both lists and handed to the engine, the marquee stops, then the
//     engine starts.
//  3. Repeat start: arms the advance, stops the engine and hands it the entry started
//     last (before any start: the entry at nextIndex), then the engine starts.
//  4. Sequential start: begins at nextIndex, at 0 when that lies past the end; while an
//     entry counts as started it refuses; otherwise it starts the entry and moves
//     nextIndex on, to 0 after the last entry, so the list loops.
//  5. The engine's clipClosed after a clipOpened arms the advance; the next tick of the
//     advance timer runs startNext and then disarms.
//  6. A clipFailed passes over the entry as if it had ended: the title label names it,
//     the advance is armed, and repeat one moves on to the entry after it by the
//     sequential rule instead of retrying it. Once every entry has failed in a row
//     (no clip opened in between) the advance stays off, so a list of unplayable
//     files is tried once, not for ever.
//  7. next and previous clear the open and started marks, so their startNext always
//     starts something; stop and pause leave the sequencer state alone. A double-click
//     plays its row at once, and so does play after stop when a row was clicked since
//     the sequencer last selected one, instead of resuming the stopped clip.
//  8. Gapless advance: the engine is told the path after the clip whenever it may
//     change (a start, a clip opening, a list change, a mode switch, a click, a
//     shutdown hold): the clip's end and the advance tick are rehearsed on a copy of the
//     state (random draws are drawn ahead and kept for the real start); when the engine
//     then follows the clip with that path, the tick runs at once, for real, without the
//     engine's stop, setPath and start.
//  9. A removal keeps every index on its entry: those past the removed row move up one;
//     one on the removed row names the entry that took its place. When the entry
//     started last goes, repeat one moves on by the sequential rule, as after a failure.

#include <deque>
#include <optional>
#include <set>
#include <string>

#include "core/PlayToggles.h"
#include "core/PlayerTimers.h"
#include "core/Playlist.h"
#include "core/PlaylistEvents.h"
#include "core/PlaylistObserver.h"
#include "engine/PlaybackEngine.h"

namespace wavelon {

class MainDisplay;
class Marquee;
class RandomSource;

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

    // Starts the next entry by the play mode (outline above). Calls no engine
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
    // How the engine, list, timer and random calls of a start are carried out.
    enum class Run {
        Live,       // as they come
        Rehearsal,  // state only; draws are peeked; nothing outside changes
        Follow,     // the engine plays already: its calls are only recorded
    };
    struct EngineCalls {
        std::string path;
        bool started = false;
    };
    struct State {
        int nextIndex = 0;
        int playCursor = 0;
        bool clipOpen = false;
        bool advancePending = false;
        bool entryStarted = false;
        int lastRandomIndex = 0;
        // the entry that the last random or sequential start began; -1 before any
        int lastStartedIndex = -1;
        // the entry handed to the engine by the last start of any mode; -1 before any
        int sourceIndex = -1;
        // entries that failed since a clip last opened
        std::set<int> failedInRow;
        // the next start is sequential whatever the mode: repeat one must not retry a
        // failed entry
        bool passOverRepeat = false;
        // a row was clicked since the sequencer last selected one: play after stop
        // plays it
        bool entryChosen = false;
    };

    void stopEngine();
    void setEnginePath(const std::string& path);
    void startEngine();
    void selectEntry(int index);
    void enableTimer(PlayerTimer timer);
    void disableTimer(PlayerTimer timer);
    double draw();
    // The path the advance after the clip's end would start, "" when it would start
    // none; nothing of the sequencer changes.
    std::string pathAfterClip();
    // Tells the engine that path.
    void updatePathAfterClip();

    // PlaylistObserver: any change of the list tells the engine the path after the clip; a removal
    // moves the indices past it, a clear or reload forgets which entries failed.
    void entryAppended(int index) override;
    void entryRemoved(int index) override;
    void entriesCleared() override;
    void entriesReset() override;
    void selectionChanged(PlaylistView view, int index) override;
    // Entry indices from before a clear or reload name nothing any more.
    void forgetEntries();

    void randomStart();
    void repeatStart();
    void sequentialStart();
    void disableDisplayTimers();
    bool everyEntryFailedInRow() const;
    int firstNotFailedFrom(int index) const;

    PlayInfoLinks links_;
    State state_;
    Run run_ = Run::Live;
    EngineCalls recorded_;
    // draws taken by a rehearsal, handed out first by the following real draws
    std::deque<double> drawnAhead_;
    std::size_t peeked_ = 0;
    // the path given to the engine for after the open clip
    std::optional<std::string> pick_;
    PlaylistSubscription listWatch_;
    struct HaltedFlags {
        bool clipOpen;
        bool entryStarted;
    };
    std::optional<HaltedFlags> halted_;
};

}  // namespace wavelon
