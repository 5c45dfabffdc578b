#include "engine/gst/GstPlaybackEngine.h"

#include "EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace wavelon::enginetest {
namespace {

struct HeardVolumes final : VolumeObserver {
    std::vector<double> heard;
    void volumeChanged(double volume) override { heard.push_back(volume); }
};

// Before the pipeline exists the engine answers as a stopped one, and what it was
// given (path, volume observers) reaches the real engine when that is made.
TEST(LazyPipeline, BeforePrepare_AnswersStoppedAndHandsOverWhatItWasGiven) {
    GstPlaybackEngine engine;
    HeardVolumes observer;
    engine.addVolumeObserver(&observer);
    EXPECT_FALSE(engine.pipelineReady());
    EXPECT_EQ(engine.playState(), PlayState::Stopped);
    EXPECT_EQ(engine.positionMs(), 0);
    EXPECT_EQ(engine.lengthMs(), 0);
    EXPECT_EQ(engine.clipTitle(), "");
    EXPECT_DOUBLE_EQ(engine.volume(), 1.0);
    EXPECT_FALSE(engine.isMuted());
    EXPECT_FALSE(engine.canStart());
    engine.stop();  // nothing to stop: no pipeline made for it
    engine.pause();
    engine.seekMs(1000);
    EXPECT_FALSE(engine.pipelineReady());

    engine.setPath("/nowhere/a.mp3");
    EXPECT_TRUE(engine.canStart());
    ASSERT_TRUE(engine.preparePipeline()) << engine.lastError();
    EXPECT_TRUE(engine.canStart());  // the path went over
    engine.setVolume(0.5);
    EXPECT_EQ(observer.heard, std::vector<double>{0.5});
    engine.removeVolumeObserver(&observer);
    engine.setVolume(0.25);
    EXPECT_EQ(observer.heard.size(), 1u);
}

// A start makes the pipeline at once; the mute waits for it and holds there.
TEST(LazyPipeline, StartBeforePrepare_MakesThePipeline_AMuteIsKeptForIt) {
    GstPlaybackEngine started;
    started.setPath("/nowhere/a.mp3");
    started.start();
    EXPECT_TRUE(started.pipelineReady());
    EXPECT_EQ(started.playState(), PlayState::Stopped);  // no such file

    GstPlaybackEngine muted;
    muted.setMuted(true);
    EXPECT_TRUE(muted.isMuted());
    ASSERT_TRUE(muted.preparePipeline());
    EXPECT_TRUE(muted.isMuted());
}

// Each command that may move the position or change the state tells the change
// listener (the status tick wakes on it); asking does not.
TEST(LazyPipeline, Commands_TellTheChangeListener) {
    GstPlaybackEngine engine;
    int changes = 0;
    engine.setChangeListener([&changes] { ++changes; });
    engine.setPath("/nowhere/a.mp3");
    engine.start();
    engine.pause();
    engine.seekMs(1000);
    engine.stop();
    EXPECT_EQ(changes, 5);
    (void)engine.positionMs();
    (void)engine.playState();
    engine.setVolume(0.5);
    EXPECT_EQ(changes, 5);
}

}  // namespace
}  // namespace wavelon::enginetest
