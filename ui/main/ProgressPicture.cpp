#include "ui/main/ProgressPicture.h"

#include "core/StatusText.h"
#include "platform/controls/FormColor.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace wavelon {

namespace {

// Width in pixels of the bar that `percent` draws on a picture `width` pixels wide.
int barWidth(std::int32_t percent, int width) {
    if (percent <= 0 || width <= 0) return 0;
    if (percent >= 100) return width;
    return static_cast<int>((static_cast<std::int64_t>(percent) * width + 50) / 100);
}

// The not-xor pen: each pixel becomes ~(pen ^ present).
QRgb notXor(QRgb pen, QRgb present) { return 0xFF000000u | (~(pen ^ present) & 0x00FFFFFFu); }

}  // namespace

ProgressPicture::ProgressPicture(QWidget* parent)
    : QWidget(parent), backColor_(formColor(0x00FFFF80)), foreColor_(formColor(0x00FF0000)) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoMousePropagation);
    image_ = QImage(1, 1, QImage::Format_RGB32);
    image_.fill(backColor_);
}

int ProgressPicture::tickInterval(std::int32_t lengthMs) {
    constexpr std::int32_t slowStepMs = 300;
    return lengthMs / 100 >= slowStepMs ? kSlowTickMs : kFastTickMs;
}

void ProgressPicture::clear() {
    if (image_.size() != size())
        image_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image_.fill(backColor_);
    shownBar_ = 0;
    update();
}

void ProgressPicture::updateProgress(std::int32_t percent) {
    const int bar = barWidth(percent, width());
    if (bar == shownBar_ && image_.size() == size()) return;
    clear();
    const QRgb fill = notXor(foreColor_.rgb(), backColor_.rgb());
    for (int y = 0; y < image_.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(row, row + bar, fill);
    }
    shownBar_ = bar;
}

void ProgressPicture::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
}

void ProgressPicture::resizeEvent(QResizeEvent*) { clear(); }

void ProgressPicture::mouseMoveEvent(QMouseEvent* event) {
    seekX_ = seekPosition(event->position().x(), width());
}

void ProgressPicture::mousePressEvent(QMouseEvent*) {}

void ProgressPicture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace wavelon
