#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <utility>

#include "core/DisplayTexts.h"
#include "core/StatusText.h"
#include "core/StatusTick.h"
#include "tests/support/ScriptedEngine.h"

namespace wavelon {
namespace {

constexpr std::int32_t kMaxLong = std::numeric_limits<std::int32_t>::max();
// the clock reads Korean designators on every locale
const std::string kMorning = "오전";
const std::string kAfternoon = "오후";

TEST(StatusText, TimeTexts) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "00:00"},        {999, "00:00"},         {30500, "00:30"},  {59999, "00:59"},
        {61500, "01:01"},    {241000, "04:01"},      {599999, "09:59"}, {5999999, "99:59"},
        {6000000, "100:00"}, {kMaxLong, "35791:23"}, {-5, "00:00"},
    };
    for (const auto& [ms, text] : cases) {
        EXPECT_EQ(timeText(ms), text) << ms;
    }
}

TEST(StatusText, ClockTextsOnTheTwelveHourClock) {
    const std::string am = kMorning + " ";
    const std::string pm = kAfternoon + " ";
    const std::pair<ClockTime, std::string> cases[] = {
        {{0, 0}, am + "12:00"},  {{1, 7}, am + "01:07"},  {{11, 59}, am + "11:59"},
        {{12, 0}, pm + "12:00"}, {{14, 5}, pm + "02:05"}, {{23, 59}, pm + "11:59"},
    };
    for (const auto& [time, text] : cases) {
        EXPECT_EQ(clockText(time), text) << time.hour << ":" << time.minute;
    }
}

TEST(StatusText, BitRateTextsRoundHalfAwayFromZero) {
    const std::string stereo = "Kbps/" + std::string(texts::kStereo);
    const std::string mono = "Kbps/" + std::string(texts::kMono);
    const std::tuple<std::int32_t, bool, std::string> cases[] = {
        {128000, true, "128.0" + stereo}, {44100, false, "44.1" + mono},
        {0, false, "0.0" + mono},         {44150, true, "44.2" + stereo},
        {44149, true, "44.1" + stereo},   {49, false, "0.0" + mono},
        {50, false, "0.1" + mono},        {999950, false, "1000.0" + mono},
        {-44150, false, "-44.2" + mono},  {-49, false, "0.0" + mono},
    };
    for (const auto& [rate, isStereo, text] : cases) {
        EXPECT_EQ(bitRateText(rate, isStereo), text) << rate;
    }
}

TEST(StatusText, EntryNumberText) {
    EXPECT_EQ(entryNumberText(3, 12), "3 /12");
    EXPECT_EQ(entryNumberText(0, 0), "0 /0");
}

TEST(StatusText, ProgressPercentRoundsHalfToEven) {
    const std::tuple<std::int32_t, std::int32_t, std::int32_t> cases[] = {
        {30500, 241000, 13}, {2500, 20000, 12}, {2700, 20000, 14},       {1, 200, 0},
        {3, 200, 2},         {100, 100, 100},   {150, 100, 150},         {5, 0, 0},
        {0, 0, 0},           {7, -3, 0},        {kMaxLong, 1, kMaxLong}, {kMaxLong, kMaxLong, 100},
    };
    for (const auto& [position, length, percent] : cases) {
        EXPECT_EQ(progressPercent(position, length), percent) << position << "/" << length;
    }
}

// The wait is exact: one ms sooner the percent is still the old one.
TEST(StatusText, MsUntilPercentChangesIsTheFirstMsOfTheNextPercent) {
    const std::tuple<std::int32_t, std::int32_t, std::int32_t> cases[] = {
        {0, 241000, 1206},
        {30500, 241000, 2035},
        {2500, 20000, 1},
        {2499, 20000, 2},
        {0, 200, 2},
        {1, 200, 1},
        {0, 100, 1},
        {99, 100, 1},
        {100, 100, -1},
        {5, 0, -1},
        {-1, 100, -1},
        {kMaxLong - 1, kMaxLong, -1},
        {0, kMaxLong, 10737419},
    };
    for (const auto& [position, length, wait] : cases) {
        EXPECT_EQ(msUntilPercentChanges(position, length), wait) << position << "/" << length;
        if (wait <= 0) continue;
        const std::int32_t percent = progressPercent(position, length);
        EXPECT_NE(progressPercent(position + wait, length), percent) << position << "/" << length;
        EXPECT_EQ(progressPercent(position + wait - 1, length), percent)
            << position << "/" << length;
    }
}

TEST(StatusText, MsUntilTimeTextChanges_ReachesTheNextSecondExactly) {
    for (const std::int32_t position : {0, 1, 999, 1000, 59'999, 6'000'000}) {
        const std::int32_t wait = msUntilTimeTextChanges(position);
        EXPECT_NE(timeText(position + wait), timeText(position)) << position;
        EXPECT_EQ(timeText(position + wait - 1), timeText(position)) << position;
    }
    EXPECT_EQ(msUntilTimeTextChanges(-5), 1000);
}

TEST(StatusText, DrawNothingOnlyForClipsShorterThanThePercent) {
    EXPECT_TRUE(progressDrawsNothing(50, 80));
    EXPECT_FALSE(progressDrawsNothing(80, 80));
    EXPECT_FALSE(progressDrawsNothing(241000, 13));
}

TEST(StatusText, SeekTargetWithoutOverflow) {
    const std::tuple<std::int32_t, std::int32_t, std::int32_t> cases[] = {
        {200000, 50, 100000},
        {0, 50, 0},
        {3, 33, 0},
        {kMaxLong, 100, kMaxLong},
        {30000000, 100, 30000000},
        {30000000, 99, 29700000},
        {1000, -1, -10},
        {7, -1, -1},
        {kMaxLong, 200, kMaxLong},
    };
    for (const auto& [length, seekX, target] : cases) {
        EXPECT_EQ(seekTarget(length, seekX), target) << length << " x " << seekX;
    }
}

TEST(StatusText, SeekPositionInHundredthsRoundsHalfToEven) {
    const std::tuple<double, double, std::int32_t> cases[] = {
        {167.5, 335, 50}, {0.5, 100, 0}, {1.5, 100, 2}, {335, 335, 100},
        {-3, 100, -3},    {10, 0, 0},    {10, -5, 0},
    };
    for (const auto& [x, width, seekX] : cases) {
        EXPECT_EQ(seekPosition(x, width), seekX) << x << " of " << width;
    }
}

TEST(StatusText, StepTargetStaysWithinTheClip) {
    const std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t> cases[] = {
        {10000, 20000, 5000, 15000},  {10000, 20000, -5000, 5000},          {3000, 20000, -5000, 0},
        {18000, 20000, 5000, 20000},  {kMaxLong, kMaxLong, 5000, kMaxLong}, {0, 0, 5000, 0},
        {25000, 20000, -5000, 20000},  // a position past a shortened length
    };
    for (const auto& [position, length, step, target] : cases) {
        EXPECT_EQ(stepTarget(position, length, step), target) << position << " + " << step;
    }
}

TEST(StatusTick, NothingLoaded) {
    testing::ScriptedEngine engine;
    const StatusTexts t = statusTick(engine, {14, 5}, 0, 0);
    EXPECT_EQ(t.clock, kAfternoon + " 02:05");
    EXPECT_EQ(t.rate, "0.0Kbps/" + std::string(texts::kMono));
    EXPECT_EQ(t.elapsed, "00:00");
    EXPECT_EQ(t.total, "00:00");
    EXPECT_EQ(t.number, "0 /0");
}

TEST(StatusTick, PlayingShowsTheEnginesTimesAndStoppedHidesThem) {
    testing::ScriptedEngine engine;
    engine.state = PlayState::Playing;
    engine.position = 30500;
    engine.length = 241000;
    engine.rate = 128000;
    engine.stereo = true;
    StatusTexts t = statusTick(engine, {9, 0}, 3, 12);
    EXPECT_EQ(t.elapsed, "00:30");
    EXPECT_EQ(t.total, "04:01");
    EXPECT_EQ(t.number, "3 /12");
    EXPECT_EQ(t.rate.substr(0, 10), "128.0Kbps/");
    engine.state = PlayState::Stopped;
    t = statusTick(engine, {9, 0}, 3, 12);
    EXPECT_EQ(t.elapsed, "00:00");
    EXPECT_EQ(t.total, "00:00");
}

TEST(ProgressTick, Cases) {
    testing::ScriptedEngine engine;
    ProgressTick p = progressTick(engine);
    EXPECT_EQ(p.percent, 0);
    EXPECT_TRUE(p.draw);

    engine.state = PlayState::Paused;
    engine.position = 2700;
    engine.length = 20000;
    p = progressTick(engine);
    EXPECT_EQ(p.percent, 14);
    EXPECT_TRUE(p.draw);

    engine.length = 0;  // length not known yet
    p = progressTick(engine);
    EXPECT_EQ(p.percent, 0);
    EXPECT_TRUE(p.draw);

    engine.position = 40;  // a clip of 50 ms at 80 %: nothing drawn this tick
    engine.length = 50;
    p = progressTick(engine);
    EXPECT_EQ(p.percent, 80);
    EXPECT_FALSE(p.draw);
}

}  // namespace
}  // namespace wavelon
