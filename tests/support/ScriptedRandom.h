#pragma once

// Gives the draws a test lists, then the fixed-seed generator's.

#include <deque>

#include "core/UniformRandom.h"

namespace wavelon::testing {

class ScriptedRandom final : public RandomSource {
public:
    std::deque<double> draws;
    double next() override;
    UniformRandom fallback;
};

}  // namespace wavelon::testing
