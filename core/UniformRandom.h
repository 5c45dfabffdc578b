#pragma once

#include <cstdint>

namespace wavelon {

// Draws of a uniform generator in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// The player's generator: splitmix64 from a fixed seed, so the draws repeat from run to
// run, never taken from the clock.
class UniformRandom final : public RandomSource {
public:
    static constexpr std::uint64_t kSeed = 0x5745564C4F4E3632ULL;

    explicit UniformRandom(std::uint64_t seed = kSeed) : state_(seed) {}
    // 53 random bits scaled into [0, 1).
    double next() override;

private:
    std::uint64_t state_;
};

}  // namespace wavelon
