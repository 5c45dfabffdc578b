// The list windows' commands (double-click, click then play, removal) against the
// sequencer, over every play mode and transport state.

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/core/PlayerFixture.h"

namespace wavelon {
namespace {

using Names = std::vector<std::string>;

enum class Mode { Sequential, Random, Repeat };
enum class Transport { Playing, Paused, Stopped };

std::string name(Mode m) {
    return m == Mode::Sequential ? "Sequential" : m == Mode::Random ? "Random" : "Repeat";
}
std::string name(Transport t) {
    return t == Transport::Playing ? "Playing" : t == Transport::Paused ? "Paused" : "Stopped";
}
void PrintTo(Mode m, std::ostream* out) { *out << name(m); }
void PrintTo(Transport t, std::ostream* out) { *out << name(t); }

class ListCommands : public testing::PlayerFixture,
                     public ::testing::WithParamInterface<std::tuple<Mode, Transport>> {
protected:
    Mode mode() const { return std::get<0>(GetParam()); }

    // Four entries; e1 was started by a click and play, then the mode was switched on
    // (it is read at the next start) and the transport brought to the state.
    void SetUp() override {
        addEntries(4);
        playlist.selectInView(PlaylistView::list1, 1);
        sequencer.play();
        engine.raiseClipOpened();
        if (mode() == Mode::Random) sequencer.toggleMode(PlayToggle::ImgRandom);
        if (mode() == Mode::Repeat) sequencer.toggleMode(PlayToggle::ImgRepeat);
        switch (std::get<1>(GetParam())) {
            case Transport::Playing:
                break;
            case Transport::Paused:
                sequencer.pause();
                break;
            case Transport::Stopped:
                sequencer.stop();
                break;
        }
        engine.calls.clear();
    }

    // Every path handed to the engine names an entry of the list as it is now.
    void expectOnlyListedPaths(const Names& names) {
        for (const std::string& n : names) {
            bool listed = false;
            for (int i = 0; i < playlist.count(); ++i) listed |= playlist.fileName(i) == n + ".mp3";
            EXPECT_TRUE(listed) << n << " is no entry of the list";
        }
    }
};

// A double-click plays its row at once; a tick before the new clip opens starts no
// other, and the sequence goes on from the row by the mode.
TEST_P(ListCommands, DoubleClickPlaysItsRowAtOnce) {
    playlist.selectInView(PlaylistView::ListInfo, 3);
    playlist.doubleClickInView(PlaylistView::ListInfo);
    EXPECT_EQ(engine.calls, (Names{"stop", "setPath:/m/e3.mp3", "start"}));
    EXPECT_EQ(engine.state, PlayState::Opening);
    engine.calls.clear();
    sequencer.advanceTick();
    EXPECT_TRUE(started().empty()) << "the clip replaced left no advance behind";

    engine.raiseClipOpened();
    EXPECT_EQ(marquee.currentNumber(), 4);
    playlist.selectInView(PlaylistView::list1, 0);
    playlist.doubleClickInView(PlaylistView::list1);
    EXPECT_EQ(started(), Names{"e0"});
    playToEndAndAdvance();
    const Names after = started();
    ASSERT_EQ(after.size(), 1U);
    if (mode() == Mode::Sequential) {
        EXPECT_EQ(after[0], "e1");
    }
    if (mode() == Mode::Repeat) {
        EXPECT_EQ(after[0], "e0") << "repeat one keeps the row";
    }
}

// Play after a click: while a clip plays nothing new starts, a paused clip resumes, and
// after stop the clicked row plays instead of the stopped clip.
TEST_P(ListCommands, ClickThenPlay) {
    playlist.selectInView(PlaylistView::list1, 3);
    sequencer.play();
    switch (std::get<1>(GetParam())) {
        case Transport::Playing:
            EXPECT_TRUE(started().empty());
            break;
        case Transport::Paused:
            EXPECT_EQ(engine.calls, Names{"start"});
            break;
        case Transport::Stopped:
            EXPECT_EQ(engine.calls, (Names{"stop", "setPath:/m/e3.mp3", "start"}));
            engine.raiseClipOpened();
            sequencer.stop();
            engine.calls.clear();
            sequencer.play();
            EXPECT_EQ(engine.calls, Names{"start"}) << "without a click since, play resumes";
            break;
    }
}

// Removing the playing entry: it plays on, the numbers and selections stay, and next
// starts an entry of the list as it is now, counted and selected.
TEST_P(ListCommands, NextAfterRemovingThePlayingEntry) {
    playlist.removeSelected(PlaylistView::ListInfo);  // e1, selected by its start
    EXPECT_TRUE(engine.calls.empty()) << "playback goes on";
    EXPECT_EQ(playlist.selectedIndex(PlaylistView::ListInfo), Playlist::kNoRow);
    EXPECT_EQ(playlist.selectedIndex(PlaylistView::list1), Playlist::kNoRow);
    EXPECT_EQ(playlist.displayText(1), "3. e2.mp3");
    EXPECT_EQ(marquee.currentNumber(), 2);

    sequencer.next();
    const Names handed = started();
    ASSERT_EQ(handed.size(), 1U) << "next is never silent";
    expectOnlyListedPaths(handed);
    if (mode() != Mode::Random) {
        EXPECT_EQ(handed[0], "e2") << "the entry after the removed one";
    }
    engine.raiseClipOpened();
    const int shown = marquee.currentNumber();
    EXPECT_EQ(playlist.fileName(shown - 1), handed[0] + ".mp3") << "the number names it";
}

INSTANTIATE_TEST_SUITE_P(ModesAndStates, ListCommands,
                         ::testing::Combine(::testing::Values(Mode::Sequential, Mode::Random,
                                                              Mode::Repeat),
                                            ::testing::Values(Transport::Playing, Transport::Paused,
                                                              Transport::Stopped)),
                         [](const ::testing::TestParamInfo<std::tuple<Mode, Transport>>& info) {
                             return name(std::get<0>(info.param)) + "_" +
                                    name(std::get<1>(info.param));
                         });

// Removals while a clip of a list of five plays, in sequential order: which entries
// next, previous and the clip's end start afterwards. A row is clicked to be removed
// (which makes it the next start's row), except the playing one, which its start
// selected, unless the case clicks it too.
struct RemovalCase {
    const char* name;
    int playing;               // started by a click and play
    std::vector<int> removed;  // rows removed, one after the other
    bool clickPlaying;
    Names afterNext;      // next, twice
    Names afterPrevious;  // previous
    Names afterEnd;       // the clip's end and the advance, twice
};

void PrintTo(const RemovalCase& c, std::ostream* out) { *out << c.name; }

class Removal : public testing::PlayerFixture, public ::testing::WithParamInterface<RemovalCase> {
protected:
    void prepare() {
        addEntries(5);
        playlist.selectInView(PlaylistView::list1, GetParam().playing);
        sequencer.play();
        engine.raiseClipOpened();
        for (const int row : GetParam().removed) {
            if (GetParam().clickPlaying || playlist.selectedIndex(PlaylistView::ListInfo) != row)
                playlist.selectInView(PlaylistView::ListInfo, row);
            playlist.removeSelected(PlaylistView::ListInfo);
        }
        started();
    }
};

TEST_P(Removal, NextGoesOnFromThePlayingEntrysPlace) {
    prepare();
    sequencer.next();
    sequencer.next();
    EXPECT_EQ(started(), GetParam().afterNext);
}

TEST_P(Removal, PreviousGoesBackFromThePlayingEntrysPlace) {
    prepare();
    sequencer.previous();
    EXPECT_EQ(started(), GetParam().afterPrevious);
}

TEST_P(Removal, ClipEndsGoOnFromThePlayingEntrysPlace) {
    prepare();
    playToEndAndAdvance();
    playToEndAndAdvance();
    EXPECT_EQ(started(), GetParam().afterEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, Removal,
    ::testing::Values(
        RemovalCase{"PlayingMiddle", 2, {2}, false, {"e3", "e4"}, {"e1"}, {"e3", "e4"}},
        RemovalCase{"PlayingMiddleClickedFirst", 2, {2}, true, {"e3", "e4"}, {"e1"}, {"e3", "e4"}},
        RemovalCase{"PlayingLast", 4, {4}, false, {"e0", "e1"}, {"e3"}, {"e0", "e1"}},
        RemovalCase{"PlayingLastClickedFirst", 4, {4}, true, {"e0", "e1"}, {"e3"}, {"e0", "e1"}},
        RemovalCase{"PlayingFirst", 0, {0}, false, {"e1", "e2"}, {"e4"}, {"e1", "e2"}},
        RemovalCase{
            "EntriesBeforeThePlayingOne", 3, {0, 0}, false, {"e2", "e3"}, {"e2"}, {"e2", "e3"}},
        RemovalCase{
            "AllButThePlayingOne", 2, {4, 3, 1, 0}, false, {"e2", "e2"}, {"e2"}, {"e2", "e2"}},
        RemovalCase{
            "ThePlayingAndAllAfterIt", 2, {2, 2, 2}, false, {"e0", "e1"}, {"e1"}, {"e0", "e1"}}),
    [](const ::testing::TestParamInfo<RemovalCase>& info) { return std::string(info.param.name); });

// Repeat one keeps repeating its entry when another goes, and moves on to the entry
// after it when that entry itself goes.
using RepeatOne = testing::PlayerFixture;

TEST_F(RepeatOne, KeepsItsEntryAcrossRemovals) {
    addEntries(4);
    playlist.selectInView(PlaylistView::list1, 2);
    sequencer.play();  // e2
    sequencer.toggleMode(PlayToggle::ImgRepeat);
    engine.raiseClipOpened();
    playlist.selectInView(PlaylistView::ListInfo, 0);
    playlist.removeSelected(PlaylistView::ListInfo);
    playToEndAndAdvance();
    EXPECT_EQ(started(), (Names{"e2", "e2"}));

    playlist.selectInView(PlaylistView::ListInfo, 1);  // e2
    playlist.removeSelected(PlaylistView::ListInfo);
    playToEndAndAdvance();
    playToEndAndAdvance();
    EXPECT_EQ(started(), (Names{"e3", "e3"}));
    engine.raiseClipOpened();
    EXPECT_EQ(marquee.currentNumber(), 2) << "the entry moved on to is counted";
}

// The path given to the engine for after the clip follows the list's changes.
using PathAfterClip = testing::PlayerFixture;

TEST_F(PathAfterClip, FollowsRemovalsAndDoubleClicks) {
    addEntries(4);
    playlist.selectInView(PlaylistView::list1, 1);
    sequencer.play();
    engine.raiseClipOpened();
    ASSERT_EQ(engine.raiseAboutToFinish(), "/m/e2.mp3");
    playlist.removeSelected(PlaylistView::list1);  // e1, the playing one
    EXPECT_EQ(engine.raiseAboutToFinish(), "/m/e2.mp3") << "told again: the same entry";
    playlist.selectInView(PlaylistView::list1, 2);  // e3
    playlist.doubleClickInView(PlaylistView::list1);
    EXPECT_EQ(engine.following, "/m/e0.mp3") << "told at the start";
    engine.raiseClipOpened();
    EXPECT_EQ(engine.raiseAboutToFinish(), "/m/e0.mp3");
    started();
    engine.raiseClipEndFollowed();
    EXPECT_TRUE(started().empty()) << "followed without a stop and a new path";
}

}  // namespace
}  // namespace wavelon
