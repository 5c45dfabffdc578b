// Mute and volume: the engine's own, shared with its slider.
#include "EngineFixture.h"

#include "ui/main/VolumeSlider.h"

namespace wavelon::enginetest {
namespace {

using VolumeTest = EngineTest;

// Keeps the order and any repeats, so comparing the list also shows an event raised once too
// often.
std::vector<bool> muteEvents(const RecordingListener& listener) {
    std::vector<bool> states;
    for (const EngineEvent& event : listener.events) {
        if (event.kind == EngineEvent::Mute) states.push_back(event.muted);
    }
    return states;
}

TEST_F(VolumeTest, MuteChangedIsRaisedOnlyWhenTheStateChanges) {
    // Four calls in this test make two changes, hence the two events expected at the end.
    engine.setMuted(true);
    engine.setMuted(true);
    EXPECT_TRUE(engine.isMuted());
    ASSERT_TRUE(startAndOpen(mediaFile("wav")));
    EXPECT_TRUE(engine.isMuted()) << "a new clip keeps the mute";
    engine.setMuted(false);
    engine.setMuted(false);
    EXPECT_FALSE(engine.isMuted());
    EXPECT_EQ(muteEvents(listener), (std::vector<bool>{true, false}));
}

TEST_F(VolumeTest, MovingTheSlider_SetsTheVolumeAndEndsAMute) {
    VolumeSlider slider(engine);
    EXPECT_EQ(slider.toolTip(), QStringLiteral("볼륨 조정"));
    EXPECT_EQ(slider.value(), slider.maximum()) << "the engine starts at full volume";

    engine.setMuted(true);
    // 40 of 100 steps is a volume of 0.4. The move also lifts the mute, which raises the second
    // event.
    slider.setValue(40);
    EXPECT_DOUBLE_EQ(engine.volume(), 0.4);
    EXPECT_FALSE(engine.isMuted());
    EXPECT_EQ(muteEvents(listener), (std::vector<bool>{true, false}));

    // The slider already stands at 40, so the count stays at two.
    slider.setValue(40);
    EXPECT_EQ(muteEvents(listener).size(), 2u);
}

TEST_F(VolumeTest, TheSliderFollowsVolumeSetElsewhere_AndClamps) {
    VolumeSlider slider(engine);
    engine.setVolume(0.25);
    EXPECT_EQ(slider.value(), 25);
    // Out of range on purpose: 7.0 is held at 1.0, which is 100 on the slider, and -1.0 ends at 0.
    engine.setVolume(7.0);
    EXPECT_EQ(engine.volume(), 1.0);
    EXPECT_EQ(slider.value(), 100);
    engine.setVolume(-1.0);
    EXPECT_EQ(slider.value(), 0);
}

}  // namespace
}  // namespace wavelon::enginetest
