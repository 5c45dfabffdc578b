#pragma once

#include <QPoint>

#include <functional>

class QWidget;

namespace wavelon {

struct SkinMouseState;

// Reads the cursor's screen position in pixels.
using CursorReader = std::function<QPoint()>;
QPoint systemCursorPos();

// The cursor-follow drag step of the main window, run on every mouse move over it:
// nothing unless a drag is active; otherwise reads the cursor into cursorPos, lets
// pending events run, and then places the window so the press point lies under
// cursorPos as it stands after those events. A step run by those events (nested) only
// reads the cursor; the outer step places the window.
// Positions are worked out in twips, rounded halves to even, as the window's Left and
// Top are kept.
void FollowCursor(QWidget& window, SkinMouseState& state,
                  const CursorReader& readCursor = systemCursorPos);

}  // namespace wavelon
