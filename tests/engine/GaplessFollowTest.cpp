#include "EngineFixture.h"

#include <string>
#include <vector>

namespace wavelon::enginetest {
namespace {

// Answers the question for the path after the clip once, and writes down every event
// in one line: "open <path>", "close", "follow <path>", "fail <path>".
class FollowingListener : public PlaybackListener {
public:
    void clipOpened(const std::string& location, const std::string&) override {
        log.push_back("open " + location);
    }
    void clipClosed() override { log.push_back("close"); }
    void clipFailed(const std::string& location, PlaybackFailure) override {
        log.push_back("fail " + location);
    }
    void muteChanged(bool) override {}
    std::string pathAfterClip() override {
        ++asked;
        return std::exchange(next, {});
    }
    void clipFollowed(const std::string& path) override { log.push_back("follow " + path); }

    std::string next;
    int asked = 0;
    std::vector<std::string> log;
};

class GaplessFollowTest : public EngineTest {
protected:
    GaplessFollowTest() { engine.setListener(&following); }
    ~GaplessFollowTest() override { engine.setListener(nullptr); }

    bool logEnds(const std::string& last, int timeoutMs = 8000) {
        return runUntil([&] { return !following.log.empty() && following.log.back() == last; },
                        timeoutMs);
    }

    FollowingListener following;
    const std::string first = mediaFile("wav", 1.0);
    const std::string second = mediaFile("wav", 1.5);
};

TEST_F(GaplessFollowTest, TwoWavClipsJoin_CloseFollowOpenInOrder_ThenTheSecondEnds) {
    following.next = second;
    engine.setPath(first);
    engine.start();
    ASSERT_TRUE(logEnds("open " + second)) << ::testing::PrintToString(following.log);
    EXPECT_EQ(following.log, (std::vector<std::string>{"open " + first, "close", "follow " + second,
                                                       "open " + second}));
    EXPECT_EQ(engine.playState(), PlaybackEngine::kPlaying);
    EXPECT_NEAR(engine.lengthMs(), 1500, 100);  // the second clip's, not the first's
    EXPECT_LT(engine.positionMs(), 1000);
    EXPECT_EQ(engine.clipTitle(), kTags.title);

    ASSERT_TRUE(logEnds("close"));
    EXPECT_EQ(following.asked, 2);  // the second clip was asked about too, and nothing followed
    EXPECT_EQ(engine.playState(), PlaybackEngine::kStopped);
}

TEST_F(GaplessFollowTest, ADroppedPath_TheClipEndsAloneAndNothingOfTheNextIsPlayed) {
    following.next = second;
    engine.setPath(first);
    engine.start();
    ASSERT_TRUE(runUntil([&] { return following.asked == 1; }));
    engine.dropPathAfterClip();
    ASSERT_TRUE(logEnds("close"));
    runFor(300);
    EXPECT_EQ(following.log, (std::vector<std::string>{"open " + first, "close"}));
    EXPECT_EQ(engine.playState(), PlaybackEngine::kStopped);
}

TEST_F(GaplessFollowTest, APathThatCannotJoin_IsOpenedAtTheEndAndMayFail) {
    const std::string missing = scratchDir() + "/gone.wav";
    following.next = missing;
    engine.setPath(first);
    engine.start();
    ASSERT_TRUE(logEnds("fail " + missing));
    EXPECT_EQ(following.log, (std::vector<std::string>{"open " + first, "close",
                                                       "follow " + missing, "fail " + missing}));
}

TEST_F(GaplessFollowTest, StopAfterThePathWasTaken_EndsEverything) {
    following.next = second;
    engine.setPath(first);
    engine.start();
    ASSERT_TRUE(runUntil([&] { return following.asked == 1; }));
    engine.stop();
    runFor(1500);
    EXPECT_EQ(following.log, (std::vector<std::string>{"open " + first}));
    EXPECT_EQ(engine.playState(), PlaybackEngine::kStopped);
}

// playbin given the next source would seek in that one
TEST_F(GaplessFollowTest, SeekAfterThePathWasTaken_SeeksInTheOpenClip_WhichIsFollowedStill) {
    following.next = second;
    engine.setPath(first);
    engine.start();
    ASSERT_TRUE(runUntil([&] { return following.asked == 1 && !following.log.empty(); }));
    following.next = second;  // asked anew
    engine.seekMs(100);
    runFor(300);
    EXPECT_EQ(following.log, (std::vector<std::string>{"open " + first}));
    EXPECT_NEAR(engine.lengthMs(), 1000, 100);
    EXPECT_GT(engine.positionMs(), 100);
    ASSERT_TRUE(logEnds("open " + second));
    EXPECT_EQ(following.log, (std::vector<std::string>{"open " + first, "close", "follow " + second,
                                                       "open " + second}));
}

}  // namespace
}  // namespace wavelon::enginetest
