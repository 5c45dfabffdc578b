/*
 * Turns playback numbers into label texts and percents, and mouse positions into seek times. The
 * functions hold no state, so callers may use them in any order. Products and sums are formed in
 * 64 bits and brought back into 32-bit range at the end. A click passes through seekPosition,
 * whose hundredths seekTarget then applies to the clip length. msUntilPercentChanges inverts
 * progressPercent and calls it to test its candidates, so a change to the rounding of one must be
 * carried into the other.
 */
#include "core/StatusText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/DisplayTexts.h"

namespace wavelon {

namespace {

std::string twoDigits(std::int64_t n) {
    std::string text = std::to_string(n);
    return n >= 0 && n < 10 ? "0" + text : text;
}

std::int32_t clampTo32(std::int64_t n) {
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(n < low ? low : (n > high ? high : n));
}

// numerator / denominator (denominator > 0) rounded to nearest, halves to even.
std::int64_t roundHalfEven(std::int64_t numerator, std::int64_t denominator) {
    std::int64_t quotient = numerator / denominator;
    std::int64_t remainder = numerator % denominator;
    // Division truncates toward zero, so a negative numerator needs this step to leave a remainder
    // of 0 or more. For -250 / 100 it turns -2 and -50 into -3 and 50; that is a tie with an odd
    // quotient, so the result is -2.
    if (remainder < 0) {  // floor division
        --quotient;
        remainder += denominator;
    }
    const std::int64_t twice = 2 * remainder;
    if (twice > denominator || (twice == denominator && quotient % 2 != 0)) {
        ++quotient;
    }
    return quotient;
}

}  // namespace

std::string timeText(std::int64_t ms) {
    if (ms < 0) {
        ms = 0;
    }
    const std::int64_t seconds = ms / 1000;
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

std::string clockText(ClockTime time) {
    const std::string_view designator = time.hour < 12 ? texts::kMorning : texts::kAfternoon;
    const int hour12 = time.hour % 12 == 0 ? 12 : time.hour % 12;
    return std::string(designator) + " " + twoDigits(hour12) + ":" + twoDigits(time.minute);
}

std::string bitRateText(std::int32_t bitRate, bool stereo) {
    // tenths of a kilobit, rounded half away from zero, in integers so 44 150 is 44.2
    const std::int64_t magnitude = std::abs(static_cast<std::int64_t>(bitRate));
    const std::int64_t tenths = (magnitude + 50) / 100;
    // The sign is kept only if a digit other than zero remains: -49 rounds to "0.0", not "-0.0".
    std::string text = (bitRate < 0 && tenths != 0) ? "-" : "";
    text += std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    text.append(texts::kKbps).append("/").append(stereo ? texts::kStereo : texts::kMono);
    return text;
}

std::string entryNumberText(int currentNumber, int count) {
    return std::to_string(currentNumber) + std::string(texts::kNumberSeparator) +
           std::to_string(count);
}

std::int32_t progressPercent(std::int32_t positionMs, std::int32_t lengthMs) {
    if (lengthMs <= 0) {
        return 0;
    }
    return clampTo32(roundHalfEven(static_cast<std::int64_t>(positionMs) * 100, lengthMs));
}

std::int32_t msUntilPercentChanges(std::int32_t positionMs, std::int32_t lengthMs) {
    if (lengthMs <= 0 || positionMs < 0 || positionMs >= lengthMs) return -1;
    const std::int32_t percent = progressPercent(positionMs, lengthMs);
    // the percent rounds up from (percent + 0.5) % of the length on, or at it exactly
    const std::int64_t half = (std::int64_t{2} * percent + 1) * lengthMs / 200;
    // The division above truncates and a tie may round down, so the candidate is tested first.
    // With length 1000 and percent 0, half is 5, which still gives 0, so 6 is taken; with percent
    // 1, half is 15, which already gives 2.
    std::int64_t next =
        half > positionMs && progressPercent(static_cast<std::int32_t>(half), lengthMs) != percent
            ? half
            : half + 1;
    next = std::max<std::int64_t>(next, positionMs + 1);
    // At 996 of 1000 the percent is already 100 and the candidate 1006 lies past the end, so no
    // change is left to wait for.
    if (next >= lengthMs && progressPercent(lengthMs, lengthMs) == percent) return -1;
    return static_cast<std::int32_t>(next - positionMs);
}

std::int32_t seekPosition(double mouseX, double width) {
    // Written as a negation so that a NaN width is rejected too.
    if (!(width > 0.0) || !std::isfinite(mouseX)) {
        return 0;
    }
    const double hundredths = std::nearbyint(mouseX * 100.0 / width);  // ties to even
    // The bounds are tested before the cast, since converting an out-of-range double to an integer
    // is undefined.
    if (hundredths <= std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (hundredths >= std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(hundredths);
}

std::int32_t seekTarget(std::int32_t lengthMs, std::int32_t seekX) {
    const std::int64_t product = static_cast<std::int64_t>(lengthMs) * seekX;
    std::int64_t target = product / 100;
    // A product of -150 divides to -1 and is lowered to -2.
    if (product % 100 != 0 && product < 0) {
        --target;  // floor, not truncation
    }
    return clampTo32(target);
}

std::int32_t stepTarget(std::int32_t positionMs, std::int32_t lengthMs, std::int32_t stepMs) {
    const std::int64_t target = static_cast<std::int64_t>(positionMs) + stepMs;
    // std::clamp needs its upper bound not below its lower one, hence the max for a negative
    // length.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(target, 0, std::max(lengthMs, 0)));
}

}  // namespace wavelon
