/*
 * Compares the reservation with the clock as text rather than as time values. The clock text and
 * the initial boxes share the same 12-hour, two-digit formatting, so untouched boxes can match the
 * clock. The spins instead turn a box into a number with parseBoxNumber, step it and write it back
 * through written, which checks the 16-bit range. The functions keep no state; the caller holds
 * the boxes.
 */
#include "core/ShutdownReservation.h"

#include <limits>

namespace wavelon {

namespace {

std::string padded(long n) {
    // The sign stays outside the padding: -5 gives "-05" and 7 gives "07".
    const std::string digits = std::to_string(n < 0 ? -n : n);
    return (n < 0 ? "-" : "") + (digits.size() < 2 ? "0" + digits : digits);
}

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::optional<std::string> written(long n) {
    if (n < std::numeric_limits<std::int16_t>::min() ||
        n > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return padded(n);
}

// 0 and 12 both give 12, and 13 gives 1.
int hour12(int hour) { return hour % 12 == 0 ? 12 : hour % 12; }

}  // namespace

ReservationBoxes initialReservation(ClockTime now) {
    return {padded(hour12(now.hour)), padded(now.minute), now.hour < 12 ? "AM" : "PM"};
}

std::string reservationClockText(ClockTime now) {
    return padded(hour12(now.hour)) + ":" + padded(now.minute) + (now.hour < 12 ? " AM" : " PM");
}

std::string reservedTimeText(const ReservationBoxes& boxes) {
    return boxes.hour + ":" + boxes.minute + " " + boxes.dayHalf;
}

bool reservationDue(bool checked, const ReservationBoxes& boxes, ClockTime now) {
    // A match lasts for the whole clock minute, so repeated calls within it keep returning true.
    return checked && equalIgnoringCase(reservedTimeText(boxes), reservationClockText(now));
}

std::optional<std::int16_t> parseBoxNumber(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        if (value > 32768) {  // stop before a long text could overflow
            return std::nullopt;
        }
    }
    value = negative ? -value : value;
    // The loop lets 32768 through for the sake of -32768; without a minus sign it is refused here.
    if (value > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(value);
}

std::optional<std::string> stepHour(std::string_view box, int spinValue) {
    const std::optional<std::int16_t> parsed = parseBoxNumber(box);
    if (!parsed) {
        return std::nullopt;
    }
    long n = *parsed;
    if (spinValue == kSpinUp) {
        // 12 gives 13 and so 1, while a typed 32767 gives 32768, which written turns into nullopt.
        n = n + 1 == 13 ? 1 : n + 1;
    } else if (spinValue == kSpinDown) {
        n = n - 1 == 0 ? 12 : n - 1;
    }
    return written(n);
}

std::optional<std::string> stepMinute(std::string_view box, int spinValue) {
    const std::optional<std::int16_t> parsed = parseBoxNumber(box);
    if (!parsed) {
        return std::nullopt;
    }
    long n = *parsed;
    if (spinValue == kSpinUp) {
        n = n + 1 == 60 ? 0 : n + 1;
    } else if (spinValue == kSpinDown) {
        // Tests n before the step, unlike the hour: 0 gives 59 and 1 gives 0, while a typed 75
        // gives 74.
        n = n == 0 ? 59 : n - 1;
    }
    return written(n);
}

}  // namespace wavelon
