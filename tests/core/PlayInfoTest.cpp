/*
 * Exercises the player's sequencing rules: which entry starts next, in what order the engine is
 * called, and which flags, timers and captions follow. A test fills the playlist, sets a mode,
 * drives the sequencer directly or through events raised on the engine, then compares the call log
 * or the resulting state. A clip's turn runs from play through an opened event to a closed event,
 * which arms an advance that advanceTick carries out. Reading started() empties the call log, so a
 * check of raw engine.calls has to come before it, and later checks see just the newer starts.
 */
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/DisplayTexts.h"
#include "tests/core/PlayerFixture.h"

namespace wavelon {
namespace {

using testing::PlayerFixture;
using Names = std::vector<std::string>;

class Sequential : public PlayerFixture {};

// In sequential mode nextIndex moves on as soon as an entry starts: with e0 playing it is already
// 1, so it names the entry to come.
TEST_F(Sequential, PlayStartsEntryZeroWithStopSetPathStart) {
    addEntries(3);
    sequencer.play();
    EXPECT_EQ(engine.calls, (Names{"stop", "setPath:/m/e0.mp3", "start"}));
    EXPECT_EQ(playlist.selectedIndex(PlaylistView::ListInfo), 0);
    EXPECT_EQ(playlist.selectedIndex(PlaylistView::list1), 0);
    EXPECT_EQ(sequencer.nextIndex(), 1);
    EXPECT_EQ(sequencer.playCursor(), 1);
    EXPECT_TRUE(sequencer.entryStarted());
    EXPECT_TRUE(window.isEnabled(PlayerTimer::TmrPlay));
}

TEST_F(Sequential, EachClipEndStartsTheNextAndTheListLoops) {
    addEntries(3);
    sequencer.play();
    for (int i = 0; i < 4; ++i) {
        playToEndAndAdvance();
    }
    EXPECT_EQ(started(), (Names{"e0", "e1", "e2", "e0", "e1"}));
    EXPECT_EQ(sequencer.nextIndex(), 2);
}

TEST_F(Sequential, SingleEntryRepeatsForEver) {
    addEntries(1);
    sequencer.play();
    playToEndAndAdvance();
    playToEndAndAdvance();
    EXPECT_EQ(started(), (Names{"e0", "e0", "e0"}));
    EXPECT_EQ(sequencer.nextIndex(), 0);
}

TEST_F(Sequential, ClipOpenedMarksOpenAndStartsTheDisplayTimers) {
    addEntries(2);
    sequencer.play();
    engine.raiseClipOpened();
    EXPECT_TRUE(sequencer.clipOpen());
    for (const PlayerTimer t :
         {PlayerTimer::TmrPlay, PlayerTimer::Timer1, PlayerTimer::tmrisplay}) {
        EXPECT_TRUE(window.isEnabled(t));
    }
}

TEST_F(Sequential, AdvanceWaitsForTheTickAndOnlyAfterAnOpen) {
    addEntries(2);
    sequencer.play();
    engine.listener->clipClosed();  // out of turn, as no engine sends it: nothing armed
    EXPECT_FALSE(sequencer.advancePending());
    // Closing after an open lowers clipOpen and entryStarted at once but starts nothing itself;
    // the next entry waits for the tick.
    engine.raiseClipOpened();
    engine.raiseClipClosed();
    EXPECT_TRUE(sequencer.advancePending());
    EXPECT_FALSE(sequencer.clipOpen());
    EXPECT_FALSE(sequencer.entryStarted());
    EXPECT_EQ(started(), (Names{"e0"}));
    sequencer.advanceTick();
    EXPECT_FALSE(sequencer.advancePending());
    EXPECT_EQ(started(), (Names{"e1"}));
    sequencer.advanceTick();
    EXPECT_TRUE(started().empty());
}

TEST_F(Sequential, PlayWhileAClipIsOpenStartsNothingNew) {
    addEntries(2);
    sequencer.play();
    engine.raiseClipOpened();
    engine.calls.clear();
    sequencer.play();
    EXPECT_TRUE(started().empty());
}

TEST_F(Sequential, EngineThatOpensDuringStartIsHandled) {
    // The opened event now reaches the sequencer before start has returned. The entry's marquee
    // number has to be right even then, 1 for e0, and the code that follows start must not
    // overwrite the open state with a closed one.
    engine.opensDuringStart = true;
    engine.title = "";
    addEntries(3);
    sequencer.play();
    EXPECT_TRUE(sequencer.clipOpen());
    EXPECT_EQ(marquee.currentNumber(), 1);
    engine.raiseClipClosed();
    sequencer.advanceTick();
    EXPECT_EQ(started(), (Names{"e0", "e1"}));
    EXPECT_EQ(marquee.currentNumber(), 2);
}

TEST_F(Sequential, EntryThatNeverAnswersStopsTheAdvanceUntilNext) {
    addEntries(3);
    sequencer.play();  // e0 neither opens nor fails
    // Without an open there is no close and so no arming, which leaves the tick idle. entryStarted
    // stays set and makes play refuse, while next goes on without waiting for e0.
    sequencer.advanceTick();
    sequencer.play();
    EXPECT_EQ(started(), (Names{"e0"})) << "play starts nothing new";
    sequencer.next();
    EXPECT_EQ(started(), (Names{"e1"}));
}

TEST_F(Sequential, ClickedRowIsWhereTheNextStartBegins) {
    addEntries(4);
    playlist.selectInView(PlaylistView::list1, 2);
    EXPECT_EQ(sequencer.nextIndex(), 2);
    playlist.doubleClickInView(PlaylistView::list1);
    EXPECT_EQ(started(), (Names{"e2"}));
}

TEST_F(Sequential, EmptyListStartsNothingButNextStillStops) {
    sequencer.play();
    sequencer.previous();
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_EQ(sequencer.nextIndex(), 0);
    // On an empty list previous leaves the engine alone, whereas next sends its stop first and
    // then finds nothing to start.
    sequencer.next();
    EXPECT_EQ(engine.calls, (Names{"stop"}));
}

class NextPrevious : public PlayerFixture {};

TEST_F(NextPrevious, NextStopsAndStartsTheFollowingEntryWhilePlaying) {
    addEntries(3);
    sequencer.play();
    engine.raiseClipOpened();
    engine.calls.clear();
    sequencer.next();
    // The first stop is next's own; the second belongs to the start sequence, the same one play
    // produces.
    EXPECT_EQ(engine.calls, (Names{"stop", "stop", "setPath:/m/e1.mp3", "start"}));
    // a late close of the replaced clip (which the engine drops) would arm nothing
    engine.listener->clipClosed();
    EXPECT_FALSE(sequencer.advancePending());
}

// While e2 plays nextIndex is 3, so previous has to go back by two to reach 1. From e0 the same
// step gives 1 - 2 = -1, which has to become 3, the last of four.
TEST_F(NextPrevious, PreviousWrapRules) {
    addEntries(4);
    sequencer.previous();  // before anything played
    EXPECT_EQ(started(), (Names{"e3"}));
    sequencer.next();  // e3 was the last: next starts e0
    EXPECT_EQ(started(), (Names{"e0"}));
    sequencer.previous();  // from entry 0 to the last
    EXPECT_EQ(started(), (Names{"e3"}));
    sequencer.next();
    sequencer.next();
    sequencer.next();
    EXPECT_EQ(started(), (Names{"e0", "e1", "e2"}));
    sequencer.previous();  // from entry 2 to entry 1
    EXPECT_EQ(started(), (Names{"e1"}));
    EXPECT_GE(sequencer.nextIndex(), 0);
}

TEST_F(NextPrevious, PreviousWithOneEntryReplaysIt) {
    addEntries(1);
    sequencer.play();
    sequencer.previous();
    EXPECT_EQ(started(), (Names{"e0", "e0"}));
}

class RandomMode : public PlayerFixture {
protected:
    void SetUp() override { sequencer.toggleMode(PlayToggle::ImgRandom); }
    // Queues the two draws that one pick consumes. r2 is the one that counts: multiplied by the
    // entry count and cut to a whole number it gives the index, so 0.6 over four entries is 2.4
    // and picks 2.
    void draw(double r2) {
        random.draws.push_back(0.5);  // discarded
        random.draws.push_back(r2);
    }
};

// lastRandomIndex remembers the index drawn, not the one it was moved to. That is why e1 can
// follow itself here: the first pick was stored as 0, so the 1 drawn next is no repeat.
TEST_F(RandomMode, DrawsOverAllEntriesSoBothOfTwoPlay) {
    addEntries(2);
    // 0.1 → 0, equal to lastRandomIndex 0 → 1 (lastRandomIndex stays 0);
    // 0.9 → 1, kept; 0.2 → 0, kept
    draw(0.1);
    draw(0.9);
    draw(0.2);
    sequencer.play();
    sequencer.next();
    sequencer.next();
    EXPECT_EQ(started(), (Names{"e1", "e1", "e0"}));
    EXPECT_EQ(sequencer.lastRandomIndex(), 0);
}

TEST_F(RandomMode, RepeatedPickMovesOnAndWrapsPastTheEnd) {
    addEntries(3);
    draw(0.9);  // 2, kept
    draw(0.8);  // 2 again → 3 → past the end → 0; lastRandomIndex stays 2
    sequencer.play();
    sequencer.next();
    EXPECT_EQ(started(), (Names{"e2", "e0"}));
    EXPECT_EQ(sequencer.lastRandomIndex(), 2);
}

// A random start sets the path before the stop, unlike a sequential one, and leaves nextIndex on
// the entry itself instead of one past it. Called directly, startNext leaves entryStarted unset.
TEST_F(RandomMode, StartSelectsTheEntryAndStopsTheMarquee) {
    addEntries(4);
    window.enable(PlayerTimer::Timer1);
    draw(0.6);  // 2
    sequencer.startNext();
    EXPECT_EQ(engine.calls, (Names{"setPath:/m/e2.mp3", "stop", "start"}));
    EXPECT_EQ(sequencer.nextIndex(), 2);
    EXPECT_EQ(sequencer.playCursor(), 2);
    EXPECT_EQ(playlist.selectedIndex(PlaylistView::list1), 2);
    EXPECT_FALSE(window.isEnabled(PlayerTimer::Timer1));
    EXPECT_FALSE(sequencer.entryStarted());
}

TEST_F(RandomMode, SingleEntryPlays) {
    addEntries(1);
    sequencer.play();
    sequencer.next();
    EXPECT_EQ(started(), (Names{"e0", "e0"}));
}

TEST_F(RandomMode, DrawNearOneStaysInsideAFullList) {
    std::vector<EntryPath> full(Playlist::kMaxEntries, EntryPath{"/m", "f.mp3"});
    playlist.replaceEntries(full);
    // The largest double below 1. Times 32767 entries the product still rounds to just under
    // 32767, so it is cut to 32766, the last valid row.
    draw(std::nextafter(1.0, 0.0));
    sequencer.startNext();
    EXPECT_EQ(sequencer.playCursor(), Playlist::kMaxEntries - 1);
}

TEST_F(RandomMode, FixedSeedGivesTheSameOrderEveryRun) {
    // each rig draws from a generator of its own, seeded alike
    auto picks = [] {
        testing::PlayerRig rig;
        rig.sequencer.toggleMode(PlayToggle::ImgRandom);
        for (int i = 0; i < 10; ++i) {
            rig.playlist.appendEntry("/m", std::to_string(i));
        }
        for (int i = 0; i < 20; ++i) {
            rig.sequencer.next();
        }
        return rig.engine.pathsSet();
    };
    const std::vector<std::string> order = picks();
    EXPECT_EQ(order, picks());
    // Two equal runs would also result from one entry repeated throughout; more than five
    // different paths show that the picks vary.
    EXPECT_GT(std::set<std::string>(order.begin(), order.end()).size(), 5U);
}

// A random start leaves nextIndex on the entry it played, here 1, so sequential mode begins with
// e1 again before moving to e2.
TEST_F(RandomMode, SwitchedOffWhileARandomEntryPlays_SequentialReplaysItOnce) {
    addEntries(4);
    draw(0.3);  // 1
    sequencer.play();
    sequencer.toggleMode(PlayToggle::ImgRandom);
    playToEndAndAdvance();
    playToEndAndAdvance();
    EXPECT_EQ(started(), (Names{"e1", "e1", "e2"}));
}

class RepeatMode : public PlayerFixture {
protected:
    void SetUp() override { sequencer.toggleMode(PlayToggle::ImgRepeat); }
};

// Nothing has started yet that could be repeated, so the entry at nextIndex is used, which the row
// click set to 2. A repeat start moves neither nextIndex nor playCursor.
TEST_F(RepeatMode, BeforeAnyStart_PlaysTheEntryAtNextIndex) {
    addEntries(3);
    playlist.selectInView(PlaylistView::ListInfo, 2);
    sequencer.play();
    EXPECT_EQ(engine.calls, (Names{"stop", "setPath:/m/e2.mp3", "start"}));
    EXPECT_TRUE(sequencer.advancePending()) << "made from play, the arming survives";
    EXPECT_EQ(sequencer.nextIndex(), 2);
    EXPECT_EQ(sequencer.playCursor(), 0);
}

TEST_F(RepeatMode, ReplaysTheEntryStartedLastThroughSeveralClipEnds) {
    addEntries(3);
    sequencer.toggleMode(PlayToggle::ImgRepeat);  // off: sequential
    sequencer.play();
    sequencer.next();  // e1
    sequencer.toggleMode(PlayToggle::ImgRepeat);
    for (int i = 0; i < 3; ++i) {
        playToEndAndAdvance();
        EXPECT_FALSE(sequencer.advancePending()) << "a repeat made from the tick is undone";
    }
    EXPECT_EQ(started(), (Names{"e0", "e1", "e1", "e1", "e1"}));
    EXPECT_EQ(sequencer.nextIndex(), 2);
}

// e2 was started from row 2, and after its removal just rows 0 and 1 are left. The repeat can no
// longer use that row, so e0 starts instead.
TEST_F(RepeatMode, AfterTheRepeatedEntryWasRemoved_PlaysAnExistingEntry) {
    addEntries(3);
    sequencer.toggleMode(PlayToggle::ImgRepeat);
    playlist.selectInView(PlaylistView::ListInfo, 2);
    sequencer.play();  // e2
    playlist.removeSelected(PlaylistView::ListInfo);
    sequencer.toggleMode(PlayToggle::ImgRepeat);
    sequencer.next();
    EXPECT_EQ(started(), (Names{"e2", "e0"}));
}

class Transport : public PlayerFixture {};

TEST_F(Transport, PauseWhileStoppedDoesNothing) {
    addEntries(1);
    sequencer.pause();
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_EQ(window.lblIndexCaption, "");
}

TEST_F(Transport, PauseFreezesAndPlayResumesTheSameClip) {
    addEntries(2);
    sequencer.play();
    engine.raiseClipOpened();
    engine.calls.clear();
    sequencer.pause();
    EXPECT_EQ(engine.calls, (Names{"pause"}));
    EXPECT_EQ(window.lblIndexCaption, texts::kPausedCaption);
    EXPECT_TRUE(window.enabled.empty());
    sequencer.advanceTick();
    engine.calls.clear();
    sequencer.play();
    // A start without setPath lets the engine go on with the clip it holds; setPath would load it
    // anew.
    EXPECT_EQ(engine.calls, (Names{"start"}));
    for (const PlayerTimer t :
         {PlayerTimer::TmrPlay, PlayerTimer::Timer1, PlayerTimer::tmrisplay}) {
        EXPECT_TRUE(window.isEnabled(t));
    }
}

TEST_F(Transport, StopShowsTheStoppedStateAndKeepsTheSequencerState) {
    addEntries(2);
    sequencer.play();
    engine.raiseClipOpened();
    // Changed after the clip opened, so the caption below shows that stop reads the title at that
    // moment.
    engine.title = "노래";
    window.lblIndexToolTip = "old";
    sequencer.stop();
    EXPECT_EQ(window.windowCaption, texts::kStoppedCaption);
    EXPECT_EQ(window.lblIndexCaption, std::string(texts::kStoppedPrefix) + "노래");
    EXPECT_EQ(window.lblIndexToolTip, "");
    EXPECT_EQ(window.lblRealCaption, texts::kStoppedRate);
    EXPECT_EQ(window.picstatusClears, 1);
    EXPECT_TRUE(window.enabled.empty());
    EXPECT_TRUE(sequencer.clipOpen());
    EXPECT_EQ(sequencer.nextIndex(), 1);
}

TEST_F(Transport, StopWithoutTitleLeavesNothingAfterTheColon) {
    sequencer.stop();
    EXPECT_EQ(window.lblIndexCaption, texts::kStoppedPrefix);
}

struct ToggleCase {
    std::vector<PlayToggle> clicks;
    std::set<PlayToggle> on;
    PlayMode mode;
};

TEST(PlayModeToggles, ClickRules) {
    using T = PlayToggle;
    // A click on a lit toggle puts it out, and lighting one puts out the other two, so at most one
    // is on. ImgIntro takes part in this but reads as Sequential, having no mode of its own.
    const std::vector<ToggleCase> cases = {
        {{}, {}, PlayMode::Sequential},
        {{T::ImgRandom}, {T::ImgRandom}, PlayMode::Random},
        {{T::ImgRandom, T::ImgRandom}, {}, PlayMode::Sequential},
        {{T::ImgRandom, T::ImgRepeat}, {T::ImgRepeat}, PlayMode::RepeatOne},
        {{T::ImgRepeat, T::ImgIntro}, {T::ImgIntro}, PlayMode::Sequential},
        {{T::ImgIntro, T::ImgRandom}, {T::ImgRandom}, PlayMode::Random},
    };
    for (const ToggleCase& c : cases) {
        testing::PlayerRig rig;
        for (const PlayToggle t : c.clicks) {
            rig.sequencer.toggleMode(t);
        }
        EXPECT_EQ(rig.window.on, c.on);
        EXPECT_EQ(currentPlayMode(rig.window), c.mode);
        EXPECT_TRUE(rig.engine.calls.empty()) << "a toggle does nothing to what plays";
    }
}

TEST_F(Transport, MuteToggleAndTheEnginesOwnControl) {
    sequencer.toggleMute();
    EXPECT_TRUE(window.isOn(PlayToggle::ImgMute));
    EXPECT_TRUE(engine.muted);
    sequencer.toggleMute();
    EXPECT_FALSE(window.isOn(PlayToggle::ImgMute));
    EXPECT_FALSE(engine.muted);
    engine.raiseMuteChanged(true);
    EXPECT_TRUE(window.isOn(PlayToggle::ImgMute));
    sequencer.toggleMode(PlayToggle::ImgMute);
    EXPECT_TRUE(window.isOn(PlayToggle::ImgMute)) << "mute is no play mode";
}

TEST_F(Transport, ScheduledShutdownLeavesNothingToStart) {
    addEntries(2);
    sequencer.play();
    engine.raiseClipOpened();
    engine.raiseClipClosed();
    ASSERT_TRUE(sequencer.advancePending());
    // The close before this lowered clipOpen and entryStarted and armed an advance. Halting drops
    // the advance and raises both flags again, so the player looks busy and nothing can start.
    sequencer.haltForShutdown();
    engine.calls.clear();
    sequencer.advanceTick();
    sequencer.startNext();
    sequencer.play();
    EXPECT_TRUE(started().empty());
    EXPECT_TRUE(sequencer.clipOpen());
    EXPECT_TRUE(sequencer.entryStarted());
    EXPECT_FALSE(sequencer.advancePending());
}

// A refused shutdown must not leave a player that can never start again.
TEST_F(Transport, RefusedShutdown_PlayStartsAgain) {
    addEntries(2);
    sequencer.haltForShutdown();
    sequencer.resumeAfterRefusedShutdown();
    sequencer.play();
    EXPECT_EQ(started(), std::vector<std::string>{"e0"});

    // Second round, now with an advance pending when the halt comes. Dropping it loses no entry:
    // nextIndex still points to e1, which the next play starts.
    engine.raiseClipOpened();
    engine.raiseClipClosed();
    sequencer.haltForShutdown();
    sequencer.resumeAfterRefusedShutdown();
    EXPECT_FALSE(sequencer.advancePending()) << "the halted advance stays dropped";
    engine.calls.clear();
    sequencer.play();
    EXPECT_EQ(started(), std::vector<std::string>{"e1"});
    // entryStarted is true because e1 really started. Lowering it without a halt would let another
    // play start an entry over e1.
    sequencer.resumeAfterRefusedShutdown();  // nothing halted: nothing changes
    EXPECT_TRUE(sequencer.entryStarted());
}

// Files opened from the desktop start at once, in every mode, and the list goes on after.
TEST_F(Transport, PlayEntry_StartsThatEntryWhateverPlays_AndTheSequenceFollowsIt) {
    addEntries(4);
    sequencer.play();
    engine.raiseClipOpened();
    engine.calls.clear();
    // playEntry passes over the guards that make play refuse during an open clip. It leaves
    // nextIndex one past its entry, so e2 leads on to e3.
    sequencer.playEntry(2);
    EXPECT_EQ(started(), Names{"e2"});
    EXPECT_EQ(sequencer.nextIndex(), 3);
    playToEndAndAdvance();
    EXPECT_EQ(started(), Names{"e3"});

    sequencer.toggleMode(PlayToggle::ImgRepeat);
    sequencer.playEntry(1);
    EXPECT_EQ(started(), Names{"e1"});
    playToEndAndAdvance();
    EXPECT_EQ(started(), Names{"e1"}) << "repeat one repeats the opened entry";

    sequencer.playEntry(4);
    sequencer.playEntry(-1);
    EXPECT_TRUE(started().empty()) << "no such entry";
    sequencer.haltForShutdown();
    sequencer.playEntry(0);
    EXPECT_TRUE(started().empty()) << "a scheduled shutdown holds the player";
}

TEST_F(Transport, DetachesFromEngineAndListWhenGone) {
    // Held outside the inner scope so that the engine and the playlist outlive the sequencer. Its
    // end has to clear the engine's listener and the list's click handler, or the calls below
    // would go through pointers to a destroyed object.
    testing::PlayerParts parts;
    {
        testing::SequencerRig rig{parts.engine, parts.playlist};
        EXPECT_EQ(parts.engine.listener, &rig.sequencer);
        parts.engine.setPath("/m/a");
        parts.engine.start();
    }
    EXPECT_EQ(parts.engine.listener, nullptr);
    parts.playlist.appendEntry("/m", "a");
    parts.playlist.selectEntry(0);  // no handler left: nothing to reach
    parts.engine.raiseClipOpened();
}

}  // namespace
}  // namespace wavelon
