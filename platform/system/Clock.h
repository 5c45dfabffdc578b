#pragma once

#include <QTime>

namespace wavelon {

// The wall clock. Tests give a fake clock.
class Clock {
public:
    virtual ~Clock() = default;

    virtual QTime now() const = 0;
};

}  // namespace wavelon
