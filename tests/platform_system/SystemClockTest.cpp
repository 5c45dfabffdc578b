#include "platform/system/SystemClock.h"

#include <gtest/gtest.h>

#include <QTime>

#include <cstdlib>
#include <ctime>

namespace wavelon {
namespace {

// The clock looks the zone up once a minute: what it reads must still be the local time
// of zones a whole, a half and a quarter hour off, read again and again.
TEST(SystemClock, ReadsTheLocalTimeOfTheZone) {
    const char* before = std::getenv("TZ");
    const std::string saved = before ? before : "";
    for (const char* zone : {"UTC0", "KST-9", "IST-5:30", "NPT-5:45", "EST5EDT"}) {
        setenv("TZ", zone, 1);
        tzset();
        const SystemClock clock;
        for (int reading = 0; reading < 3; ++reading) {
            const int apart = QTime::currentTime().msecsTo(clock.now());
            // readings a moment apart, maybe either side of midnight
            EXPECT_LE(std::min(std::abs(apart), 86'400'000 - std::abs(apart)), 1000) << zone;
        }
    }
    if (before)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace
}  // namespace wavelon
