/*
 * Steps a 64-bit state and scrambles a copy of it into one double per call.
 */
#include "core/UniformRandom.h"

namespace wavelon {

double UniformRandom::next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // The largest result is (2^53 - 1) / 2^53, so 1.0 never comes out.
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

}  // namespace wavelon
