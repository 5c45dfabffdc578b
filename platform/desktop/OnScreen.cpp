#include "platform/desktop/OnScreen.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace wavelon {

namespace {

// Squared distance from the point to the nearest point of the rectangle.
std::int64_t distanceSquared(const QRect& rect, const QPoint& point) {
    const std::int64_t dx = std::max({rect.left() - point.x(), 0, point.x() - rect.right()});
    const std::int64_t dy = std::max({rect.top() - point.y(), 0, point.y() - rect.bottom()});
    return dx * dx + dy * dy;
}

int clampInto(int start, int size, int low, int high) {
    // a window larger than the screen keeps its top or left edge on it
    return std::max(low, std::min(start, high - size + 1));
}

}  // namespace

QPoint placeOnScreens(const QRect& window, const QList<QRect>& screens) {
    if (screens.isEmpty()) return window.topLeft();
    for (const QRect& screen : screens)
        if (screen.intersects(window)) return window.topLeft();
    const QRect* nearest = &screens.front();
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    for (const QRect& screen : screens) {
        const std::int64_t d = distanceSquared(screen, window.center());
        if (d < best) {
            best = d;
            nearest = &screen;
        }
    }
    return {clampInto(window.left(), window.width(), nearest->left(), nearest->right()),
            clampInto(window.top(), window.height(), nearest->top(), nearest->bottom())};
}

}  // namespace wavelon
