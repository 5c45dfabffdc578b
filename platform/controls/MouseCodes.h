#pragma once

#include <Qt>

namespace wavelon {

// Mouse button codes of the window events: 1 left, 2 right, 4 middle, summed when
// several are held.
inline constexpr int vbLeftButton = 1;
inline constexpr int vbRightButton = 2;
inline constexpr int vbMiddleButton = 4;

// Shift state codes: 1 Shift, 2 Ctrl, 4 Alt, summed.
inline constexpr int vbShiftMask = 1;
inline constexpr int vbCtrlMask = 2;
inline constexpr int vbAltMask = 4;

// Buttons other than left, right and middle have no code and are left out.
int vbButtons(Qt::MouseButtons buttons);
int vbShift(Qt::KeyboardModifiers modifiers);

}  // namespace wavelon
