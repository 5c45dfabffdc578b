#pragma once

#include <QString>
#include <QTime>

namespace wavelon {

// The wall clock and the locale's morning and afternoon designators ("오전"/"오후" in
// a Korean locale). Tests give a fake clock.
class Clock {
public:
    virtual ~Clock() = default;

    virtual QTime now() const = 0;
    virtual QString amText() const = 0;
    virtual QString pmText() const = 0;
};

}  // namespace wavelon
