#include "skin/FollowCursor.h"

#include "platform/controls/Twips.h"
#include "skin/SkinMouseState.h"

#include <QCoreApplication>
#include <QCursor>
#include <QWidget>

namespace wavelon {

QPoint systemCursorPos() { return QCursor::pos(); }

void FollowCursor(QWidget& window, SkinMouseState& state, const CursorReader& readCursor) {
    if (!state.dragActive) return;
    state.cursorPos = readCursor();
    // a move that arrives while the events run only leaves its reading: letting events
    // run again from inside would nest one level deeper with every queued move
    if (state.followingCursor) return;
    state.followingCursor = true;
    QCoreApplication::processEvents();
    state.followingCursor = false;
    // cursorPos again, not a copy: a nested run may have read a newer position
    const double leftTwips = roundHalfEven(double(twipsPerPixel) * state.cursorPos.x() -
                                           double(twipsPerPixel) * state.dragOriginX);
    const double topTwips = roundHalfEven(double(twipsPerPixel) * state.cursorPos.y() -
                                          double(twipsPerPixel) * state.dragOriginY);
    window.move(twipsToPixels(leftTwips), twipsToPixels(topTwips));
}

}  // namespace wavelon
