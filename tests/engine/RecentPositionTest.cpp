#include "engine/gst/RecentPosition.h"

#include <gtest/gtest.h>

namespace wavelon {
namespace {

using std::chrono::milliseconds;

// A sample serves readings moved on by the time since it was taken, until it is older
// than the ticks' period or forgotten; a clock that went back asks again.
TEST(RecentPosition, MovesOnWhileFreshAndAsksAgainAfter) {
    const RecentPosition::Clock::time_point t0{milliseconds(1'000'000)};
    RecentPosition recent;
    EXPECT_FALSE(recent.at(t0)) << "nothing taken yet";
    recent.taken(5000, t0);
    const std::pair<milliseconds, std::optional<std::int32_t>> cases[] = {
        {milliseconds(0), 5000},
        {milliseconds(100), 5100},
        {RecentPosition::kFresh, 5000 + std::int32_t(RecentPosition::kFresh.count())},
        {RecentPosition::kFresh + milliseconds(1), std::nullopt},
        {milliseconds(-1), std::nullopt},
    };
    for (const auto& [since, expected] : cases)
        EXPECT_EQ(recent.at(t0 + since), expected) << since.count();
    recent.forget();
    EXPECT_FALSE(recent.at(t0));
}

// Two samples that agree with the steady clock keep the next fresh for a second; one
// that strays (a clip only starting to sound, a stall) or a forget shortens it again.
TEST(RecentPosition, StaysFreshLongerOnlyWhileSamplesKeepThePace) {
    const RecentPosition::Clock::time_point t0{milliseconds(1'000'000)};
    const milliseconds later = RecentPosition::kFresh + milliseconds(1);
    RecentPosition recent;
    recent.taken(0, t0);
    recent.taken(0, t0 + milliseconds(150));
    EXPECT_FALSE(recent.at(t0 + milliseconds(150) + later)) << "not yet sounding";

    recent.taken(150, t0 + milliseconds(300));
    recent.taken(300 + 10, t0 + milliseconds(450));
    EXPECT_EQ(recent.at(t0 + milliseconds(450) + later), 310 + later.count());
    EXPECT_EQ(recent.at(t0 + milliseconds(450) + RecentPosition::kSteadyFresh), 1310);
    EXPECT_FALSE(recent.at(t0 + milliseconds(451) + RecentPosition::kSteadyFresh));

    recent.taken(1250, t0 + milliseconds(1450));
    EXPECT_FALSE(recent.at(t0 + milliseconds(1450) + later)) << "stalled: 1310 was foretold";

    recent.taken(1400, t0 + milliseconds(1600));
    recent.forget();
    recent.taken(1550, t0 + milliseconds(1750));
    EXPECT_FALSE(recent.at(t0 + milliseconds(1750) + later)) << "a forget starts over";
}

}  // namespace
}  // namespace wavelon
