#pragma once

#include <Qt>

namespace wavelon {

// Mouse button codes of the window events: 1 left, 2 right, 4 middle, summed when
// several are held.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

// Shift state codes: 1 Shift, 2 Ctrl, 4 Alt, summed.
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

// Buttons other than left, right and middle have no code and are left out.
int mouseButtonCodes(Qt::MouseButtons buttons);
int shiftCodes(Qt::KeyboardModifiers modifiers);

}  // namespace wavelon
