#pragma once

namespace wavelon {

// A time of day as the UI reads it from the system clock: hour 0..23, minute 0..59.
struct ClockTime {
    int hour = 0;
    int minute = 0;
};

}  // namespace wavelon
