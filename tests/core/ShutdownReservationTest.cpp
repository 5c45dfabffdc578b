/*
 * Checks how a reserved time is filled in from the clock, compared with the clock, parsed and
 * stepped by the spin buttons. The tests share no state; most run a table of cases and print the
 * inputs of a failing one. Box contents are texts throughout, so padding and spacing count, and an
 * empty optional stands for input that gives no number.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/ShutdownReservation.h"

namespace wavelon {
namespace {

// Hours turn into the twelve-hour form: 0 becomes 12 AM, 12 stays 12 but PM, and 19 becomes 07 PM,
// padded to two digits.
TEST(ShutdownReservation, LoadStepFillsTheBoxesFromTheClock) {
    const ReservationBoxes midnight = initialReservation({0, 5});
    EXPECT_EQ(midnight.hour, "12");
    EXPECT_EQ(midnight.minute, "05");
    EXPECT_EQ(midnight.dayHalf, "AM");
    const ReservationBoxes afternoon = initialReservation({19, 30});
    EXPECT_EQ(reservedTimeText(afternoon), "07:30 PM");
    EXPECT_EQ(reservedTimeText(initialReservation({12, 0})), "12:00 PM");
}

TEST(ShutdownReservation, ClockText) {
    EXPECT_EQ(reservationClockText({21, 5}), "09:05 PM");
    EXPECT_EQ(reservationClockText({0, 0}), "12:00 AM");
    EXPECT_EQ(reservationClockText({11, 59}), "11:59 AM");
}

// Due is a comparison of texts, not of times: "7" does not match "07", and a trailing space in the
// day half also prevents a match. Only letter case is ignored.
TEST(ShutdownReservation, DueOnlyWhenCheckedAndTheTextsMatchIgnoringCase) {
    const struct {
        bool checked;
        ReservationBoxes boxes;
        ClockTime now;
        bool due;
    } cases[] = {
        {true, {"07", "30", "pm"}, {19, 30}, true}, {true, {"07", "30", "PM"}, {19, 30}, true},
        {true, {"07", "30", "Pm"}, {19, 30}, true}, {false, {"07", "30", "PM"}, {19, 30}, false},
        {true, {"07", "30", "PM"}, {7, 30}, false}, {true, {"07", "30", "PM"}, {19, 31}, false},
        {true, {"7", "30", "PM"}, {19, 30}, false},  // one digit never matches
        {true, {"12", "00", "am"}, {0, 0}, true},   {true, {"07", "30", "PM "}, {19, 30}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(reservationDue(c.checked, c.boxes, c.now), c.due)
            << reservedTimeText(c.boxes) << " at " << c.now.hour << ":" << c.now.minute;
    }
}

// Surrounding spaces, a sign and any number of leading zeros are accepted. Values outside -32768
// to 32767 give no number instead of wrapping around.
TEST(ShutdownReservation, BoxNumbersAreSixteenBitIntegers) {
    const std::pair<const char*, std::optional<std::int16_t>> cases[] = {
        {"07", 7},
        {" 7 ", 7},
        {"+7", 7},
        {"-3", -3},
        {"32767", 32767},
        {"-32768", -32768},
        {"32768", {}},
        {"-32769", {}},
        {"", {}},
        {"  ", {}},
        {"ab", {}},
        {"7.5", {}},
        {"1e2", {}},
        {"-", {}},
        {"000000000000000000012", 12},
        {"99999999999999999999999", {}},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(parseBoxNumber(text), value) << "'" << text << "'";
    }
}

// Only 12 going up and 01 going down wrap. Other values are simply stepped, even outside the
// clock's range: 15 becomes 16 and 0 becomes -01. A resting spin still pads the text, and a step
// past 32767 gives nothing.
TEST(ShutdownReservation, HourSpinWrapsOnlyAtTheExactBoundaries) {
    const std::tuple<const char*, int, std::optional<std::string>> cases[] = {
        {"12", kSpinUp, "01"},   {"01", kSpinDown, "12"}, {"11", kSpinUp, "12"},
        {"07", kSpinDown, "06"}, {"15", kSpinUp, "16"},   {"0", kSpinDown, "-01"},
        {"7", kSpinRest, "07"},  {"7", 0, "07"},          {"-5", kSpinRest, "-05"},
        {"1", kSpinDown, "12"},  {"32767", kSpinUp, {}},  {"x", kSpinUp, {}},
        {"", kSpinRest, {}},
    };
    for (const auto& [box, value, result] : cases) {
        EXPECT_EQ(stepHour(box, value), result) << box << " spin " << value;
    }
}

// The wraps are 59 up to 00 and 00 down to 59. 60 down also gives 59, but by plain subtraction.
TEST(ShutdownReservation, MinuteSpinWrapsOnlyAtTheExactBoundaries) {
    const std::tuple<const char*, int, std::optional<std::string>> cases[] = {
        {"59", kSpinUp, "00"},     {"00", kSpinDown, "59"}, {"75", kSpinUp, "76"},
        {"5", kSpinRest, "05"},    {"30", kSpinDown, "29"}, {"60", kSpinDown, "59"},
        {"-32768", kSpinDown, {}}, {"12:", kSpinUp, {}},
    };
    for (const auto& [box, value, result] : cases) {
        EXPECT_EQ(stepMinute(box, value), result) << box << " spin " << value;
    }
}

}  // namespace
}  // namespace wavelon
