#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/ClockTime.h"

namespace wavelon {

// The reservation boxes of the shutdown window: hour TxtH, minute TxtM and the
// morning/afternoon box CboAM ("AM" or "PM"), all as the user may have typed them.
struct ReservationBoxes {
    std::string hour;
    std::string minute;
    std::string dayHalf;
};

// The boxes as the window's load step fills them from the clock: "01".."12", "00".."59",
// "AM" before noon and "PM" from noon on.
ReservationBoxes initialReservation(ClockTime now);

// The clock as the reservation check formats it: "09:05 PM".
std::string reservationClockText(ClockTime now);

// TxtH + ":" + TxtM + " " + CboAM.
std::string reservedTimeText(const ReservationBoxes& boxes);

// True when the reservation is checked and the reserved text equals the clock's text,
// ignoring letter case ("07:30 pm" matches 19:30). A box typed as "7" never matches.
bool reservationDue(bool checked, const ReservationBoxes& boxes, ClockTime now);

// The scroll-bar values of the hour and minute spins: the up arrow gives 1, the down
// arrow 3, and 2 is the resting value that only rewrites the box.
inline constexpr int kSpinUp = 1;
inline constexpr int kSpinRest = 2;
inline constexpr int kSpinDown = 3;

// A box text as a 16-bit integer: surrounding blanks and a sign allowed, digits only.
std::optional<std::int16_t> parseBoxNumber(std::string_view text);

// The hour box after a Change of its spin: up steps n + 1 (13 wraps to 1), down n - 1
// (0 wraps to 12), other values keep n; the result is written with at least two digits.
// Only those exact values wrap, so a typed 15 steps up to 16. nullopt when the box
// holds no whole number in the 16-bit range or the step leaves it: keep the box as is.
std::optional<std::string> stepHour(std::string_view box, int spinValue);

// The minute box likewise: up n + 1 (60 wraps to 0), down n - 1 (0 wraps to 59).
std::optional<std::string> stepMinute(std::string_view box, int spinValue);

}  // namespace wavelon
