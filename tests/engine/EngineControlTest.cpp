// Stop, pause, seek and the dropping of events that belong to an earlier source.
#include "EngineFixture.h"

#include <QElapsedTimer>

namespace wavelon::enginetest {
namespace {

using EngineControlTest = EngineTest;

TEST_F(EngineControlTest, NothingIsKnownBeforeStart_AndStartWithoutPathDoesNothing) {
    EXPECT_FALSE(engine.canStart());
    engine.start();
    // Lets the event loop run, so that anything start might have posted would be recorded before
    // the checks.
    runFor(100);
    EXPECT_EQ(engine.playState(), PlayState::Stopped);
    EXPECT_EQ(engine.positionMs(), 0);
    EXPECT_EQ(engine.lengthMs(), 0);
    EXPECT_EQ(engine.bitRate(), 0);
    EXPECT_EQ(engine.clipTitle(), "");
    EXPECT_TRUE(listener.events.empty());
}

TEST_F(EngineControlTest, Stop_RaisesNoClose_KeepsTexts_AndStartReplays) {
    // Three seconds, so that the clip cannot reach its own end during the short waits; a close
    // seen below could only come from stop.
    ASSERT_TRUE(startAndOpen(mediaFile("mp3", 3)));
    runFor(200);
    engine.stop();
    EXPECT_EQ(engine.playState(), PlayState::Stopped);
    EXPECT_TRUE(engine.canStart());
    EXPECT_EQ(engine.positionMs(), 0);
    EXPECT_EQ(engine.clipTitle(), kTags.title);
    EXPECT_EQ(engine.clipRights(), kTags.copyright);
    runFor(300);
    EXPECT_EQ(listener.count(EngineEvent::Closed), 0);

    ASSERT_TRUE(startAndOpen(mediaFile("mp3", 3)));
    EXPECT_EQ(listener.count(EngineEvent::Opened), 2);
    EXPECT_LT(engine.positionMs(), 500) << "a stopped clip starts over";
}

TEST_F(EngineControlTest, StopBeforeTheClipOpens_DropsItsEvents) {
    engine.setPath(mediaFile("wav"));
    engine.start();
    EXPECT_NE(engine.playState(), PlayState::Stopped);
    engine.stop();
    // The events of the stopped source would come through the event loop, so it has to run for a
    // while before an empty list means anything.
    runFor(1500);
    EXPECT_TRUE(listener.events.empty());
}

TEST_F(EngineControlTest, ReplacedSource_OnlyTheNewOneRaisesEvents) {
    engine.setPath(mediaFile("mp3"));
    engine.start();
    const std::string second = mediaFile("wma");
    // Takes over from the mp3 without a stop. The checks below cover the whole list, so an event
    // of any kind from the mp3 would fail them.
    ASSERT_TRUE(startAndOpen(second));
    ASSERT_TRUE(waitForClose());
    runFor(300);
    ASSERT_EQ(listener.events.size(), 2u);
    EXPECT_EQ(listener.events[0].location, second);
    EXPECT_EQ(listener.events[1].kind, EngineEvent::Closed);
}

// The handler sets a path and starts while the close is still being delivered, so the engine must
// be ready for a new source before it reports the end of the old one.
TEST_F(EngineControlTest, StartingTheNextClipFromTheCloseHandler_PlaysIt) {
    const std::string next = mediaFile("mp2");
    listener.onClosed = [&] {
        listener.onClosed = nullptr;
        engine.setPath(next);
        engine.start();
    };
    ASSERT_TRUE(startAndOpen(mediaFile("wav")));
    ASSERT_TRUE(runUntil([&] { return listener.count(EngineEvent::Opened) == 2; }));
    EXPECT_EQ(listener.events.back().location, next);
    // Counts from the closes seen so far, which is one, and so waits for the second clip's end.
    ASSERT_TRUE(waitForClose());
    EXPECT_EQ(listener.count(EngineEvent::Closed), 2);
}

TEST_F(EngineControlTest, PauseHoldsThePosition_StartResumesWithoutAnotherOpen) {
    ASSERT_TRUE(startAndOpen(mediaFile("mp3", 3)));
    ASSERT_TRUE(runUntil([&] { return engine.positionMs() > 200; }));
    engine.pause();
    EXPECT_NE(engine.playState(), PlayState::Stopped);
    EXPECT_TRUE(engine.canStart());
    // Gives the pause time to take hold before the position is noted. Afterwards 400 ms pass, and
    // a clip still running would move far beyond the 30 ms allowed.
    runFor(100);
    const int32_t held = engine.positionMs();
    runFor(400);
    EXPECT_NEAR(engine.positionMs(), held, 30);

    engine.start();
    EXPECT_FALSE(engine.canStart());
    EXPECT_TRUE(runUntil([&] { return engine.positionMs() > held + 200; }));
    EXPECT_EQ(listener.count(EngineEvent::Opened), 1);
}

TEST_F(EngineControlTest, PauseBeforeTheClipOpens_OpensOnResume) {
    engine.setPath(mediaFile("mp3"));
    engine.start();
    engine.pause();
    runFor(500);
    EXPECT_EQ(listener.count(EngineEvent::Opened), 0);
    EXPECT_TRUE(engine.canStart());
    // Hands over the same path again before starting, as mediaFile returns the file it made
    // earlier. One open in total shows that the first start did not add its own.
    ASSERT_TRUE(startAndOpen(mediaFile("mp3")));
    EXPECT_EQ(listener.count(EngineEvent::Opened), 1);
    EXPECT_TRUE(waitForClose());
}

class SeekTest : public EngineTest, public ::testing::WithParamInterface<std::string> {};

// The stream never plays faster than the clock, so from a position read some time after
// the seek, the landing lies between that position less the time passed and the
// position itself; a slow machine only widens that span.
TEST_P(SeekTest, LandsWithin100msOfTheTarget_PlayingAndPaused) {
    ASSERT_TRUE(startAndOpen(mediaFile(GetParam(), 4)));
    engine.seekMs(2500);
    QElapsedTimer sinceSeek;
    // Started after the seek call and read after the position. If the clip lands at 2450 and is
    // read 60 ms later at 2510, then 2510 is above 2400 and 2510 - 60 = 2450 is below 2600.
    sinceSeek.start();
    // until it lands the position is the target itself
    ASSERT_TRUE(runUntil([&] { return !engine.seeking(); }));
    const int32_t position = engine.positionMs();
    EXPECT_GE(position, 2500 - 100);
    EXPECT_LE(position - sinceSeek.elapsed(), 2500 + 100);

    engine.pause();
    // While paused no time needs to be taken off, so the position is compared with the target
    // directly.
    engine.seekMs(1000);
    ASSERT_TRUE(runUntil([&] { return !engine.seeking(); }));
    EXPECT_NEAR(engine.positionMs(), 1000, 100);
    engine.start();
    ASSERT_TRUE(waitForClose());
    EXPECT_EQ(listener.count(EngineEvent::Opened), 1);
}

// The extension also becomes the test's name suffix, so it has to consist of characters GoogleTest
// accepts in a name.
INSTANTIATE_TEST_SUITE_P(Formats, SeekTest,
                         ::testing::Values("mp3", "mp1", "wma", "wav", "ra", "mid"),
                         [](const auto& info) { return info.param; });

// The demuxer flushes and never resumes when a RealMedia file has no index, as the
// tone file has not.
TEST_F(EngineControlTest, SeekInRealMediaWithoutIndex_IsIgnoredAndTheClipPlaysOn) {
    ASSERT_TRUE(startAndOpen(mediaFile("rm", 2)));
    runFor(200);
    const int32_t before = engine.positionMs();
    QElapsedTimer sinceSeek;
    sinceSeek.start();
    engine.seekMs(1500);
    runFor(300);
    const int32_t after = engine.positionMs();
    EXPECT_GE(after, before) << "played on from where it was";
    // With 210 before and 510 after 300 ms, 510 - 300 = 210 passes. A seek that had landed would
    // read about 1800, leaving 1500 and failing.
    EXPECT_LE(after - sinceSeek.elapsed(), before + 50) << "no faster than the clock";
    EXPECT_TRUE(waitForClose());
}

TEST_F(EngineControlTest, SeekBeforeTheClipOpens_IsKeptUntilItCan) {
    engine.setPath(mediaFile("mp3", 4));
    engine.start();
    engine.seekMs(3000);
    // Waits for both, because the clip may open before the kept seek has landed.
    ASSERT_TRUE(
        runUntil([&] { return listener.count(EngineEvent::Opened) == 1 && !engine.seeking(); }));
    // Only a lower bound, since the clip plays on after landing: 3000 less the 100 ms allowed.
    EXPECT_GE(engine.positionMs(), 2900);
    EXPECT_TRUE(waitForClose());
}

TEST_F(EngineControlTest, SeekPastTheEnd_EndsTheClip_AndSeekWhileStoppedDoesNothing) {
    // Nothing has been started yet, so this seek has no clip to act on.
    engine.seekMs(500);
    EXPECT_EQ(engine.positionMs(), 0);
    ASSERT_TRUE(startAndOpen(mediaFile("mp3", 3)));
    // Once the length is known, the target of 1000000 ms is certain to lie past the end. The clip
    // then closes as if it had played through.
    ASSERT_TRUE(runUntil([&] { return engine.lengthMs() > 0; }));
    engine.seekMs(1000000);
    EXPECT_TRUE(waitForClose());
    EXPECT_EQ(engine.playState(), PlayState::Stopped);
}

}  // namespace
}  // namespace wavelon::enginetest
