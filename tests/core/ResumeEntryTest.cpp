/*
 * Checks resuming a chosen entry at a stored position through the sequencer, the playlist and a
 * recording engine. resumeEntry selects the entry and keeps the position, play uses it up with one
 * seek, and any of the other starts tested here discards it. Tests clear engine.calls before the
 * step they examine, so earlier calls do not count.
 */
#include <string>
#include <vector>

#include "tests/core/PlayerFixture.h"

namespace wavelon {
namespace {

using testing::PlayerFixture;
using Names = std::vector<std::string>;

class ResumeEntry : public PlayerFixture {};

class ResumeInMode : public PlayerFixture, public ::testing::WithParamInterface<PlayToggle> {};

TEST_P(ResumeInMode, PlayStartsTheEntryAtItsPosition) {
    addEntries(4);
    // The mode is switched on before resuming, so random or repeat could divert the start if
    // resumeEntry did not fix the entry.
    sequencer.toggleMode(GetParam());
    sequencer.resumeEntry(2, 61234);
    EXPECT_EQ(playlist.selectedIndex(PlaylistView::list1), 2);
    EXPECT_EQ(sequencer.resumePosition(), 61234);
    engine.calls.clear();
    sequencer.play();
    // The seek has to follow the start, and the position is gone afterwards, so a later play would
    // not jump again.
    EXPECT_EQ(engine.calls, (Names{"start", "seekMs:61234"}));
    EXPECT_EQ(engine.path, "/m/e2.mp3");
    EXPECT_FALSE(sequencer.resumePosition());
}

INSTANTIATE_TEST_SUITE_P(Modes, ResumeInMode,
                         ::testing::Values(PlayToggle::ImgIntro, PlayToggle::ImgRandom,
                                           PlayToggle::ImgRepeat));

TEST_F(ResumeEntry, TheSequenceGoesOnAfterTheEntry) {
    addEntries(4);
    sequencer.resumeEntry(1, 5000);
    sequencer.play();
    engine.calls.clear();
    playToEndAndAdvance();
    EXPECT_EQ(started(), (Names{"e2"}));
    sequencer.resumeEntry(3, 0);
    // A position of 0 is kept as no position, so no seek is due.
    EXPECT_FALSE(sequencer.resumePosition());
    sequencer.next();
    // Entry 3 is the last of four, so next wraps round to e0.
    EXPECT_EQ(started(), (Names{"e3", "e0"}));
}

TEST_F(ResumeEntry, AnotherStartForgetsThePosition) {
    addEntries(3);
    sequencer.resumeEntry(0, 9000);
    sequencer.next();
    EXPECT_FALSE(sequencer.resumePosition());
    sequencer.stop();
    engine.calls.clear();
    sequencer.play();
    EXPECT_EQ(engine.calls, (Names{"start"}));
}

TEST_F(ResumeEntry, AMissingFileIsPassedOverAsAFailedEntry) {
    addEntries(3);
    sequencer.resumeEntry(1, 9000);
    sequencer.play();
    engine.raiseClipFailed(PlaybackFailure::Missing);
    engine.calls.clear();
    sequencer.advanceTick();
    EXPECT_EQ(started(), (Names{"e2"}));
}

TEST_F(ResumeEntry, AnIndexOutsideTheListChangesNothing) {
    addEntries(2);
    // -1 and 2 lie just outside a list of two, one at each end.
    for (const int index : {-1, 2}) sequencer.resumeEntry(index, 1000);
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_FALSE(sequencer.resumePosition());
    sequencer.play();
    EXPECT_EQ(started(), (Names{"e0"}));
}

}  // namespace
}  // namespace wavelon
