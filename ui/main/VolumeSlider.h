#pragma once

#include "engine/PlaybackEngine.h"

#include <QSlider>

namespace wavelon {

// The main window's volume slider RP: 71 × 15 pixels, horizontal, bound both ways to a
// VolumeControl, which must outlive it. Moving it sets the engine's volume (and so
// ends a mute); a change made elsewhere moves it.
class VolumeSlider : public QSlider, private VolumeObserver {
    Q_OBJECT
public:
    explicit VolumeSlider(VolumeControl& volume, QWidget* parent = nullptr);
    ~VolumeSlider() override;

    static constexpr int kWidth = 71;
    static constexpr int kHeight = 15;
    // the volume a notch of the mouse wheel moves, in hundredths
    static constexpr int kWheelStep = 5;

    // Moves the volume by `notches` wheel steps, up positive.
    void turnWheel(int notches);

private:
    void volumeChanged(double volume) override;
    void showVolume(double volume);

    VolumeControl& volume_;
};

}  // namespace wavelon
