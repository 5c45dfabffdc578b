#pragma once

#include "platform/system/Clock.h"

#include <QLocale>

namespace wavelon {

// Clock over QTime::currentTime and a locale, by default the system's.
class SystemClock final : public Clock {
public:
    explicit SystemClock(const QLocale& locale = QLocale::system());

    QTime now() const override;
    QString amText() const override;
    QString pmText() const override;

private:
    QLocale locale_;
};

}  // namespace wavelon
