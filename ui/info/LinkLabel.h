#pragma once

#include <QGroupBox>
#include <QLabel>

namespace wavelon {

// A label that reports moves over it, with or without a button held, and clicks.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& text, QWidget* parent);

signals:
    void mouseMoved();
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A frame that reports moves over its own surface; moves over a child stay the child's.
class TrackingFrame : public QGroupBox {
    Q_OBJECT
public:
    TrackingFrame(const QString& title, QWidget* parent);

signals:
    void mouseMoved();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace wavelon
