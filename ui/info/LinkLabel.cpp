#include "ui/info/LinkLabel.h"

#include <QMouseEvent>

namespace wavelon {

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setMouseTracking(true);
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit mouseMoved();
}

void LinkLabel::mousePressEvent(QMouseEvent* event) { event->accept(); }

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

TrackingFrame::TrackingFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
    setMouseTracking(true);
}

void TrackingFrame::mouseMoveEvent(QMouseEvent* event) {
    // a plain label passes its moves up to the frame; they are not the frame's own
    if (childAt(event->position().toPoint()) == nullptr) emit mouseMoved();
    QGroupBox::mouseMoveEvent(event);
}

}  // namespace wavelon
