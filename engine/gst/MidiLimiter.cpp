#include "engine/gst/MidiLimiter.h"

namespace wavelon {
namespace {

// hard knee: above 0.7 a fifth of the excess remains, so the synthesizer may reach 2.2
// before anything clips; a soft knee would leave negative peaks past full scale
constexpr double kThreshold = 0.7f;
constexpr double kRatio = 0.2f;

}  // namespace

void limitMidiPeaks(float* samples, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const double value = samples[i];
        if (value > kThreshold) {
            samples[i] = float(kThreshold + (value - kThreshold) * kRatio);
        } else if (value < -kThreshold) {
            samples[i] = float(-kThreshold + (value + kThreshold) * kRatio);
        }
    }
}

}  // namespace wavelon
