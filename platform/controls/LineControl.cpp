#include "platform/controls/LineControl.h"

#include "platform/controls/Accessibility.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace wavelon {

LineControl::LineControl(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setLine(0, 0, 0, 0);
    // a line is decoration (the hover frame): nothing for a screen reader to say
    hideFromAccessibility(*this);
}

void LineControl::setLine(int x1, int y1, int x2, int y2) {
    start_ = QPoint(x1, y1);
    end_ = QPoint(x2, y2);
    setGeometry(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1);
    update();
}

void LineControl::setColor(const QColor& color) {
    color_ = color;
    update();
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPoint origin = geometry().topLeft();
    QPoint p = start_ - origin;
    const QPoint q = end_ - origin;
    // Bresenham, so the pixels (and both ends) do not depend on the paint engine
    const int dx = std::abs(q.x() - p.x());
    const int dy = -std::abs(q.y() - p.y());
    const int sx = p.x() < q.x() ? 1 : -1;
    const int sy = p.y() < q.y() ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        painter.fillRect(p.x(), p.y(), 1, 1, color_);
        if (p == q) break;
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            p.rx() += sx;
        }
        if (doubled <= dx) {
            error += dx;
            p.ry() += sy;
        }
    }
}

}  // namespace wavelon
