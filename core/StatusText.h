#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/ClockTime.h"

namespace wavelon {

// "mm:ss": whole minutes with at least two digits (all of them from 100 on), then the
// seconds of the minute with two. 0 gives "00:00", 6 000 000 gives "100:00"; a negative
// time, which no clip has, shows as "00:00".
std::string timeText(std::int64_t ms);

// The ms of playing from positionMs until timeText shows another second (taken from 0
// for a negative position).
constexpr std::int32_t msUntilTimeTextChanges(std::int32_t positionMs) {
    return 1000 - (positionMs < 0 ? 0 : positionMs % 1000);
}

// texts::kMorning before noon and texts::kAfternoon from noon on, a blank and "hh:mm"
// on the 12-hour clock (12 for the hours 0 and 12).
std::string clockText(ClockTime time);

// bitRate / 1000 with one decimal, rounded half away from zero, then "Kbps/" and
// "스테레오" or "모노": 44100 and true give "44.1Kbps/스테레오".
std::string bitRateText(std::int32_t bitRate, bool stereo);

// "3 /12": the current entry number, " /" and the entry count.
std::string entryNumberText(int currentNumber, int count);

// positionMs / lengthMs × 100 rounded to the nearest whole number, halves to the even
// neighbour (12.5 gives 12, 13.5 gives 14), computed exactly. A length of 0 or less gives
// 0; results beyond the 32-bit range are clamped to it.
std::int32_t progressPercent(std::int32_t positionMs, std::int32_t lengthMs);

// The ms of playing from positionMs until progressPercent gives another value; -1 when
// it gives no other before the clip's end (or for a length of 0 or less).
std::int32_t msUntilPercentChanges(std::int32_t positionMs, std::int32_t lengthMs);

// The progress tick draws nothing while the clip length in ms is below the percent.
constexpr bool progressDrawsNothing(std::int32_t lengthMs, std::int32_t percent) {
    return lengthMs < percent;
}

// seekX: the mouse position x over the progress picture, in hundredths of its width,
// rounded to the nearest whole number (halves to even). A width of 0 or less gives 0.
std::int32_t seekPosition(double mouseX, double width);

// floor(lengthMs × seekX / 100), formed in 64 bits so a long clip clicked at its right
// end seeks to its end; clamped to the 32-bit range.
std::int32_t seekTarget(std::int32_t lengthMs, std::int32_t seekX);

// The position `stepMs` away from positionMs (backwards when negative), kept within
// 0 .. lengthMs; formed in 64 bits.
std::int32_t stepTarget(std::int32_t positionMs, std::int32_t lengthMs, std::int32_t stepMs);

}  // namespace wavelon
