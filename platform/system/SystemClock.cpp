#include "platform/system/SystemClock.h"

namespace wavelon {

SystemClock::SystemClock(const QLocale& locale) : locale_(locale) {}

QTime SystemClock::now() const { return QTime::currentTime(); }

QString SystemClock::amText() const { return locale_.amText(); }

QString SystemClock::pmText() const { return locale_.pmText(); }

}  // namespace wavelon
