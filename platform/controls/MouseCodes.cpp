/*
 * Translates Qt's button and modifier flags into the summed codes of the window events, testing
 * each flag separately so that combinations add up.
 */
#include "platform/controls/MouseCodes.h"

namespace wavelon {

int mouseButtonCodes(Qt::MouseButtons buttons) {
    int code = 0;
    if (buttons & Qt::LeftButton) code |= kLeftButton;
    if (buttons & Qt::RightButton) code |= kRightButton;
    if (buttons & Qt::MiddleButton) code |= kMiddleButton;
    return code;
}

// Ctrl held with Alt gives 2 + 4 = 6.
int shiftCodes(Qt::KeyboardModifiers modifiers) {
    int code = 0;
    if (modifiers & Qt::ShiftModifier) code |= kShiftMask;
    if (modifiers & Qt::ControlModifier) code |= kCtrlMask;
    if (modifiers & Qt::AltModifier) code |= kAltMask;
    return code;
}

}  // namespace wavelon
