#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

namespace wavelon {

// The line control of the window designs: a one-pixel solid line from (x1, y1) to
// (x2, y2) in the parent's pixels, both ends drawn. It is a child widget covering the
// line's bounding box, so it takes its place in the parent's stacking order like any
// other control; it never takes the mouse.
class LineControl : public QWidget {
    Q_OBJECT

public:
    explicit LineControl(QWidget* parent = nullptr);

    void setLine(int x1, int y1, int x2, int y2);
    QPoint start() const { return start_; }
    QPoint end() const { return end_; }

    void setColor(const QColor& color);
    QColor color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint start_;
    QPoint end_;
    QColor color_ = Qt::black;
};

}  // namespace wavelon
