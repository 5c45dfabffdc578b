#include "ui/main/VolumeSlider.h"

#include <QSignalBlocker>

#include <cmath>

namespace wavelon {
namespace {

constexpr int kSteps = 100;

}  // namespace

VolumeSlider::VolumeSlider(VolumeControl& volume, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), volume_(volume) {
    setRange(0, kSteps);
    setPageStep(kSteps / 10);
    setFixedSize(kWidth, kHeight);
    setToolTip(QStringLiteral("볼륨 조정"));
    // the skinned window keeps the keyboard; the slider is worked with the mouse
    setFocusPolicy(Qt::NoFocus);
    showVolume(volume_.volume());
    connect(this, &QSlider::valueChanged, this,
            [this](int value) { volume_.setVolume(double(value) / kSteps); });
    volume_.addVolumeObserver(this);
}

VolumeSlider::~VolumeSlider() { volume_.removeVolumeObserver(this); }

void VolumeSlider::volumeChanged(double volume) { showVolume(volume); }

void VolumeSlider::showVolume(double volume) {
    const QSignalBlocker blocker(this);
    setValue(int(std::lround(volume * kSteps)));
}

}  // namespace wavelon
