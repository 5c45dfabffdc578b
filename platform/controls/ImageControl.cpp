/*
 * Draws a picture with an optional border and turns Qt's mouse events into signals carrying button
 * codes and scaled coordinates. Setters store a value and, where it affects the look, request a
 * repaint. A click is decided at release: the press arms a flag, a left double click disarms it,
 * and the left release reads it and arms it again. The border style also serves as the checked
 * state reported to screen readers.
 */
#include "platform/controls/ImageControl.h"

#include "platform/controls/Accessibility.h"
#include "platform/controls/MouseCodes.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

namespace wavelon {

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {
    // moves without a button held are events of the designs too (hover feedback)
    setMouseTracking(true);
    installControlAccessibility();
}

void ImageControl::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void ImageControl::setBorderStyle(int style) {
    // Setting the current style again stops here, so it causes neither a repaint nor a state
    // event.
    if ((style != 0 && style != 1) || style == borderStyle_) return;
    borderStyle_ = style;
    update();
    if (checkable_ && QAccessible::isActive()) {
        // The event names the flag that changed, not its new value. A listener gets that by
        // querying the state, which is why borderStyle_ is assigned first.
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void ImageControl::setBorderColor(const QColor& color) {
    borderColor_ = color;
    update();
}

void ImageControl::setUnitScale(int scale) { unitScale_ = scale < 1 ? 1 : scale; }

void ImageControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!picture_.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(rect(), picture_);
    }
    if (borderStyle_ == 1 && width() > 0 && height() > 0) {
        // Without a pen each rectangle fills exactly its given size. A control of 40 by 20 gets
        // rows 0 and 19 and columns 0 and 39.
        painter.setPen(Qt::NoPen);
        painter.setBrush(borderColor_);
        const int w = width();
        const int h = height();
        painter.drawRect(0, 0, w, 1);
        painter.drawRect(0, h - 1, w, 1);
        painter.drawRect(0, 0, 1, h);
        painter.drawRect(w - 1, 0, 1, h);
    }
}

float ImageControl::unitX(const QMouseEvent* event) const {
    // At 15 units per pixel, a position of 10 becomes 150.
    return static_cast<float>(event->position().x() * unitScale_);
}

float ImageControl::unitY(const QMouseEvent* event) const {
    return static_cast<float>(event->position().y() * unitScale_);
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    clickAfterRelease_ = true;
    emit mouseDown(mouseButtonCodes(event->button()), shiftCodes(event->modifiers()), unitX(event),
                   unitY(event));
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    const bool left = event->button() == Qt::LeftButton;
    // Taken before mouseUp is emitted, so a handler that moves or resizes the control cannot
    // change whether this release counts as a click.
    const bool over = rect().contains(event->position().toPoint());
    emit mouseUp(mouseButtonCodes(event->button()), shiftCodes(event->modifiers()), unitX(event),
                 unitY(event));
    if (left && over && clickAfterRelease_) emit click();
    if (left) clickAfterRelease_ = true;
}

void ImageControl::mouseMoveEvent(QMouseEvent* event) {
    // A move has no button that changed, so this passes all the buttons held, or 0 for plain
    // hovering.
    emit mouseMove(mouseButtonCodes(event->buttons()), shiftCodes(event->modifiers()), unitX(event),
                   unitY(event));
}

void ImageControl::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt has already delivered this press as a press; only the left double click
    // is an event of the designs, and it takes the place of the second click
    if (event->button() != Qt::LeftButton) return;
    clickAfterRelease_ = false;
    emit dblClick();
}

void ImageControl::changeEvent(QEvent* event) {
    // Qt also sends this event when a parent is enabled or disabled, and isEnabled() takes the
    // parent into account.
    if (event->type() == QEvent::EnabledChange)
        setAttribute(Qt::WA_TransparentForMouseEvents, !isEnabled());
    QWidget::changeEvent(event);
}

}  // namespace wavelon
