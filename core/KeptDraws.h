#pragma once

#include <cstddef>
#include <deque>

#include "core/UniformRandom.h"

namespace wavelon {

// Random draws taken before the start that uses them. The path after a clip is worked
// out while the clip still plays; the start made when it ends must get the same draws,
// and asking again must not use up more of the generator.
class KeptDraws final : public RandomSource {
public:
    explicit KeptDraws(RandomSource& source) : source_(source) {}

    // The draws kept ahead first, in order, then the generator's.
    double next() override;

    // Gives, from its first call on, the draws that next() will give; what it has to
    // take from the generator is kept for next().
    class Lookahead final : public RandomSource {
    public:
        double next() override;

    private:
        friend class KeptDraws;
        explicit Lookahead(KeptDraws& draws) : draws_(draws) {}
        KeptDraws& draws_;
        std::size_t read_ = 0;
    };
    Lookahead lookahead() { return Lookahead(*this); }

private:
    RandomSource& source_;
    std::deque<double> kept_;
};

}  // namespace wavelon
