#pragma once

#include <QWheelEvent>

namespace wavelon {

// Whole notches of a mouse wheel: a touchpad or a free-spinning wheel sends a notch in
// several small turns, which add up here until they make one.
class WheelNotches {
public:
    // The notches this event completes, up (away from the user) positive.
    int turn(const QWheelEvent& event) {
        const QPoint delta = event.angleDelta();
        // a wheel turned with Shift, or tilted, turns sideways
        rest_ += delta.y() != 0 ? delta.y() : -delta.x();
        const int notches = rest_ / QWheelEvent::DefaultDeltasPerStep;
        rest_ %= QWheelEvent::DefaultDeltasPerStep;
        return notches;
    }

private:
    int rest_ = 0;
};

}  // namespace wavelon
