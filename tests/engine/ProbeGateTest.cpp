#include "EngineFixture.h"

#include <fstream>
#include <string>
#include <vector>

namespace wavelon::enginetest {
namespace {

// An engine whose probe program dies, spins or fails on the files a test asks it to.
class ProbeGateTest : public EngineTest {
protected:
    ProbeGateTest() : EngineTest("fakesink sync=true", {}, kFaultyProbe) {}

    std::string file(const std::string& name, const std::string& bytes) {
        const std::string path = dir_ + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    const std::string dir_ = scratchDir();
    const std::string song = mediaFile("wav", 1.0);
};

// The engine would call a text file NotMedia itself: Damaged tells the probe's death apart.
TEST_F(ProbeGateTest, AFileTheProbeDiesOrFailsOn_FailsWithItsCause_AndTheNextFilePlays) {
    const struct {
        const char* bytes;
        PlaybackFailure cause;
    } cases[] = {
        {"fault:crash", PlaybackFailure::Damaged},
        {"no sound in these words at all", PlaybackFailure::NotMedia},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        listener.events.clear();
        const std::string bad = file("bad.mp3", c.bytes);
        engine.setPath(bad);
        engine.start();
        EXPECT_EQ(engine.playState(), PlayState::Opening);  // waits for the probe
        ASSERT_TRUE(runUntil([&] { return listener.count(EngineEvent::Failed) == 1; }, 20000));
        EXPECT_EQ(listener.log(), std::vector<std::string>{"fail " + bad});
        EXPECT_EQ(int(listener.events.back().cause), int(c.cause));
        EXPECT_EQ(engine.playState(), PlayState::Stopped);
        EXPECT_NE(engine.lastError().find(bad), std::string::npos) << engine.lastError();

        // the kept result fails it again at once, without a probe
        engine.start();
        ASSERT_TRUE(runUntil([&] { return listener.count(EngineEvent::Failed) == 2; }));
        EXPECT_EQ(int(listener.events.back().cause), int(c.cause));

        ASSERT_TRUE(startAndOpen(song));
        engine.stop();
    }
}

// A stop, or another path started, while the probe runs drops its answer.
TEST_F(ProbeGateTest, AStopOrAnotherStartWhileTheProbeRuns_DropsItsAnswer) {
    const std::string bad = file("bad.mp3", "fault:crash");
    engine.setPath(bad);
    engine.start();
    engine.stop();
    const std::string other = file("other.mp3", "fault:crash");
    engine.setPath(other);
    engine.start();
    engine.setPath(song);
    engine.start();
    ASSERT_TRUE(runUntil([&] { return listener.count(EngineEvent::Opened) == 1; }, 20000));
    runFor(300);
    EXPECT_EQ(listener.log(), std::vector<std::string>{"open " + song});
}

// Paused while its probe runs, the clip prerolls and waits; a start plays it.
TEST_F(ProbeGateTest, PausedWhileTheProbeRuns_ItWaitsForStart) {
    const std::string fresh = file("fresh.wav", "");
    testmedia::writeTone(fresh, 1.0, 440, kTags);
    engine.setPath(fresh);
    engine.start();
    engine.pause();
    runFor(500);
    EXPECT_EQ(engine.playState(), PlayState::Paused);
    EXPECT_EQ(listener.count(EngineEvent::Opened), 0);
    engine.start();
    ASSERT_TRUE(runUntil([&] { return listener.count(EngineEvent::Opened) == 1; }, 20000));
    ASSERT_TRUE(waitForClose());
}

// playbin is never handed a file the probe did not pass: the clip ends alone and the
// file fails after it, as a failed entry.
TEST_F(ProbeGateTest, APathAfterTheClipThatKillsTheProbe_IsNeverHanded_AndFailsAfterTheClip) {
    const std::string bad = file("after.mp3", "fault:crash");
    engine.setPath(song);
    engine.start();
    engine.setPathAfterClip(bad);
    bool handed = false;
    ASSERT_TRUE(runUntil(
        [&] {
            handed = handed || engine.followHanded();
            return listener.count(EngineEvent::Failed) == 1;
        },
        20000));
    EXPECT_FALSE(handed);
    EXPECT_EQ(listener.log(),
              (std::vector<std::string>{"open " + song, "close", "follow " + bad, "fail " + bad}));
    EXPECT_EQ(int(listener.events.back().cause), int(PlaybackFailure::Damaged));
}

// One the probe passes is handed once its answer came, and joins.
TEST_F(ProbeGateTest, APathAfterTheClipThatProbesOk_IsHandedAndJoins) {
    const std::string first = mediaFile("wav", 3.0);
    const std::string next = file("next.wav", "");
    testmedia::writeTone(next, 1.0, 440, kTags);
    ASSERT_TRUE(startAndOpen(first));
    engine.setPathAfterClip(next);
    bool handed = false;
    ASSERT_TRUE(runUntil(
        [&] {
            handed = handed || engine.followHanded();
            return listener.count(EngineEvent::Opened) == 2;
        },
        20000));
    EXPECT_TRUE(handed);
    EXPECT_EQ(listener.log(), (std::vector<std::string>{"open " + first, "close", "follow " + next,
                                                        "open " + next}));
}

}  // namespace
}  // namespace wavelon::enginetest
