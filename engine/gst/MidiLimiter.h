#pragma once

#include <cstddef>

namespace wavelon {

// With the synthesizer's raised gain the attacks of several notes would clip, so loud
// samples are pressed under full scale, in place.
void limitMidiPeaks(float* samples, size_t count);

}  // namespace wavelon
