#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

namespace wavelon {

// Where a window of `window`'s place and size goes so that a user can reach it: where
// it is when it overlaps one of `screens`, otherwise moved into the screen nearest to
// it (as far inside as it fits, its top left corner first). Without screens it stays.
QPoint placeOnScreens(const QRect& window, const QList<QRect>& screens);

}  // namespace wavelon
