#include "app/RecentPosition.h"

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

}  // namespace
}  // namespace wavelon
