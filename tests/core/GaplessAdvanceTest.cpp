#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/PlayerRig.h"

namespace wavelon {
namespace {

using Names = std::vector<std::string>;

// One player wired as the main window wires it.
struct Rig : testing::PlayerRig {
    explicit Rig(int entries, PlayToggle mode) {
        for (int i = 0; i < entries; ++i) {
            EXPECT_TRUE(playlist.appendEntry("/m", "e" + std::to_string(i) + ".mp3"));
        }
        if (mode != PlayToggle::ImgMute) sequencer.toggleMode(mode);
        sequencer.play();
        engine.raiseClipOpened();
        opened.push_back(engine.path);
    }
    // The clip ends and the advance tick starts the next, as without gapless advance.
    void endByTick() {
        engine.raiseClipClosed();
        sequencer.advanceTick();
        engine.raiseClipOpened();
        opened.push_back(engine.path);
    }
    // The engine follows the clip with the path it was given for after it.
    void endFollowed() {
        const std::string next = engine.raiseAboutToFinish();
        engine.raiseClipEndFollowed();
        if (next.empty()) sequencer.advanceTick();
        engine.raiseClipOpened();
        opened.push_back(engine.path);
    }
    std::vector<int> visibleState() const {
        return {sequencer.nextIndex(),
                sequencer.playCursor(),
                sequencer.lastRandomIndex(),
                sequencer.entryStarted(),
                sequencer.advancePending(),
                playlist.selectedIndex(PlaylistView::ListInfo),
                playlist.selectedIndex(PlaylistView::list1),
                window.isEnabled(PlayerTimer::Timer1)};
    }

    Names opened;  // the engine's path at each clipOpened
};

struct ModeCase {
    PlayToggle mode;  // ImgMute: no toggle on
    int entries;
};

class FollowMatchesTheTick : public ::testing::TestWithParam<ModeCase> {};

// Each clip end followed at once plays what the tick would have started, with the same
// selection, state and random draws.
TEST_P(FollowMatchesTheTick, OverManyEnds) {
    Rig ticked(GetParam().entries, GetParam().mode);
    Rig followed(GetParam().entries, GetParam().mode);
    followed.engine.calls.clear();
    for (int end = 0; end < 7; ++end) {
        ticked.endByTick();
        followed.endFollowed();
        ASSERT_EQ(followed.opened, ticked.opened) << "end " << end;
        ASSERT_EQ(followed.visibleState(), ticked.visibleState()) << "end " << end;
    }
    // the engine played every path already: it was given none
    for (const std::string& call : followed.engine.calls) {
        EXPECT_EQ(call.rfind("setPath", 0), std::string::npos) << call;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FollowMatchesTheTick,
    ::testing::Values(ModeCase{PlayToggle::ImgMute, 3}, ModeCase{PlayToggle::ImgMute, 1},
                      ModeCase{PlayToggle::ImgRandom, 5}, ModeCase{PlayToggle::ImgRandom, 2},
                      ModeCase{PlayToggle::ImgRandom, 1}, ModeCase{PlayToggle::ImgRepeat, 3}));

TEST(GaplessAdvance, TellingThePathChangesNothingAndTheFollowSelectsWhenTheClipStarts) {
    Rig rig(3, PlayToggle::ImgMute);
    rig.engine.calls.clear();
    const auto before = rig.visibleState();
    EXPECT_EQ(rig.engine.raiseAboutToFinish(), "/m/e1.mp3");
    EXPECT_EQ(rig.visibleState(), before);
    EXPECT_TRUE(rig.engine.calls.empty());
    EXPECT_TRUE(rig.sequencer.clipOpen());

    rig.engine.raiseClipEndFollowed();
    EXPECT_TRUE(rig.engine.calls.empty());  // the engine plays the path already
    EXPECT_EQ(rig.playlist.selectedIndex(PlaylistView::ListInfo), 1);
    EXPECT_EQ(rig.sequencer.nextIndex(), 2);
    EXPECT_FALSE(rig.sequencer.advancePending());
}

TEST(GaplessAdvance, NoPathAfterTheLastEntryOfAnEndedListOrWhileHalted) {
    Rig rig(2, PlayToggle::ImgMute);
    rig.sequencer.haltForShutdown();
    EXPECT_EQ(rig.engine.raiseAboutToFinish(), "");
    rig.sequencer.resumeAfterRefusedShutdown();
    rig.playlist.clearEntries();
    EXPECT_EQ(rig.engine.raiseAboutToFinish(), "");
}

// What may change the path after the clip: the engine is told the one the rules in
// force then start, and follows the clip with it without being given another.
struct ChangeCase {
    const char* name;
    void (*act)(Rig&);
    Names startedByTick;  // the entry the tick after the end would hand the engine
};

class ChangedPick : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangedPick, TheEngineFollowsWithWhatTheRulesNowStart) {
    Rig rig(3, PlayToggle::ImgMute);
    ASSERT_EQ(rig.engine.raiseAboutToFinish(), "/m/e1.mp3");
    GetParam().act(rig);
    EXPECT_EQ(Names{rig.engine.following}, GetParam().startedByTick) << GetParam().name;
    rig.engine.calls.clear();
    rig.engine.raiseClipEndFollowed();
    EXPECT_EQ(rig.engine.pathsSet(), Names{}) << GetParam().name;
    EXPECT_EQ(Names{rig.engine.path}, GetParam().startedByTick) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Causes, ChangedPick,
    ::testing::Values(ChangeCase{"entry appended",
                                 [](Rig& r) { (void)r.playlist.appendEntry("/m", "new.mp3"); },
                                 {"/m/e1.mp3"}},
                      ChangeCase{"entry removed",
                                 [](Rig& r) {
                                     r.playlist.selectInView(PlaylistView::list1, 1);
                                     r.playlist.removeSelected(PlaylistView::list1);
                                 },
                                 {"/m/e2.mp3"}},
                      ChangeCase{"list click",
                                 [](Rig& r) { r.playlist.selectInView(PlaylistView::list1, 2); },
                                 {"/m/e2.mp3"}},
                      ChangeCase{"mode switched",
                                 [](Rig& r) { r.sequencer.toggleMode(PlayToggle::ImgRepeat); },
                                 {"/m/e0.mp3"}}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) {
        std::string name = info.param.name;
        for (char& c : name) c = c == ' ' ? '_' : c;
        return name;
    });

TEST(GaplessAdvance, StopForgetsThePath) {
    Rig rig(3, PlayToggle::ImgMute);
    ASSERT_EQ(rig.engine.raiseAboutToFinish(), "/m/e1.mp3");
    rig.sequencer.stop();
    EXPECT_EQ(rig.engine.following, "");
}

TEST(GaplessAdvance, AChangedRandomPickKeepsTheDrawsForTheNextStart) {
    Rig dropped(6, PlayToggle::ImgRandom);
    Rig plain(6, PlayToggle::ImgRandom);
    ASSERT_NE(dropped.engine.raiseAboutToFinish(), "");
    dropped.playlist.selectInView(PlaylistView::list1, 0);  // tells the pick again
    plain.playlist.selectInView(PlaylistView::list1, 0);
    for (int end = 0; end < 4; ++end) {
        dropped.endByTick();
        plain.endByTick();
    }
    EXPECT_EQ(dropped.opened, plain.opened);
}

TEST(GaplessAdvance, AFollowTheRulesNoLongerWantIsStoppedAndReplaced) {
    Rig rig(3, PlayToggle::ImgMute);
    rig.engine.calls.clear();
    // an engine that follows with a path the sequencer did not give
    rig.engine.following = "/m/e2.mp3";
    rig.engine.raiseClipEndFollowed();
    EXPECT_EQ(rig.engine.calls, (Names{"stop", "setPath:/m/e1.mp3", "start"}));
}

}  // namespace
}  // namespace wavelon
