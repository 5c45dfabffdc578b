/*
 * Gives the local time of day, converting from UTC once per minute.
 */
#include "platform/system/SystemClock.h"

#include <QDateTime>

namespace wavelon {

namespace {
constexpr std::int64_t kMinuteMs = 60'000;
}

QTime SystemClock::now() const {
    const std::int64_t utcMs = QDateTime::currentMSecsSinceEpoch();
    std::int64_t minute = utcMs / kMinuteMs;
    // Division truncates towards zero, so times before 1970 need rounding down: -60,001 ms gives
    // minute -2, offset 59,999.
    if (utcMs < 0 && utcMs % kMinuteMs != 0) --minute;
    if (minute != minute_) {
        minute_ = minute;
        minuteStart_ = QDateTime::fromMSecsSinceEpoch(minute * kMinuteMs).time();
    }
    return minuteStart_.addMSecs(static_cast<int>(utcMs - minute * kMinuteMs));
}

}  // namespace wavelon
