#pragma once

#include "platform/system/Clock.h"

#include <cstdint>

namespace wavelon {

// Clock over the system's wall clock.
class SystemClock final : public Clock {
public:
    QTime now() const override;

private:
    // The local time at the start of the last minute read (of UTC). Zones move only by
    // whole minutes at a minute's start, so within that minute the local time is it
    // moved on; the zone's rules are looked up once a minute, not at every reading.
    mutable std::int64_t minute_ = -1;
    mutable QTime minuteStart_;
};

}  // namespace wavelon
