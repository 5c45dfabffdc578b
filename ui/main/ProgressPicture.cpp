/*
 * Keeps a progress bar in an off-screen image and repaints only the columns that change.
 * updateProgress() turns a percent into a bar width and compares it with shownBar_, the width
 * already in the image, so the two must change together. Mouse moves and screen readers set
 * seekX_, and clicked() tells the owner to read it; a click does not move the bar by itself.
 */
#include "ui/main/ProgressPicture.h"

#include "core/StatusText.h"
#include "platform/controls/FormColor.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <mutex>

namespace wavelon {

namespace {

// Width in pixels of the bar that `percent` draws on a picture `width` pixels wide.
int barWidth(std::int32_t percent, int width) {
    // Rounds to the nearest pixel: 33 percent of 250 is 82.5 and gives 83. The product is taken in
    // 64 bits so a wide picture cannot overflow it.
    if (percent <= 0 || width <= 0) return 0;
    if (percent >= 100) return width;
    return static_cast<int>((static_cast<std::int64_t>(percent) * width + 50) / 100);
}

// The not-xor pen: each pixel becomes ~(pen ^ present).
QRgb notXor(QRgb pen, QRgb present) { return 0xFF000000u | (~(pen ^ present) & 0x00FFFFFFu); }

class AccessibleProgress final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleProgress(ProgressPicture* picture)
        : QAccessibleWidget(picture, QAccessible::Slider) {}

    // Qt finds the value interface only through this cast; without it a screen reader would get
    // the name and role but could not read or set the value.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return QStringLiteral("재생 위치");
        if (t == QAccessible::Value) return QStringLiteral("%1%").arg(picture()->percent());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return picture()->percent(); }
    // Goes the way of a mouse click, so the reported value changes only when a later
    // updateProgress() shows the new position.
    void setCurrentValue(const QVariant& value) override { picture()->clickAt(value.toInt()); }
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    ProgressPicture* picture() const { return static_cast<ProgressPicture*>(widget()); }
};

QAccessibleInterface* progressFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(ProgressPicture::staticMetaObject.className()) && object)
        return new AccessibleProgress(static_cast<ProgressPicture*>(object));
    // Null tells Qt that this factory does not serve the class, so it can ask others.
    return nullptr;
}

}  // namespace

ProgressPicture::ProgressPicture(QWidget* parent)
    : QWidget(parent), backColor_(formColor(0x00FFFF80)), foreColor_(formColor(0x00FF0000)) {
    // Without tracking, moves would arrive only while a button is held, and seekX_ would be stale
    // at the press.
    setMouseTracking(true);
    // paintEvent() covers the whole exposed area from image_, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoMousePropagation);
    image_ = QImage(1, 1, QImage::Format_RGB32);
    image_.fill(backColor_);
    // The factory is global to the process, so further pictures must not install it again.
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(progressFactory); });
}

int ProgressPicture::tickInterval(std::int32_t lengthMs, std::int32_t nextStepMs, bool paused) {
    // A step due in 10 ms waits 33, one due in 5000 ms waits 1000.
    if (nextStepMs > 0) return std::clamp<int>(nextStepMs, kFastTickMs, kLongestTickMs);
    if (paused) return kLongestTickMs;
    constexpr std::int32_t slowStepMs = 300;
    // lengthMs / 100 is the time one percent takes: a 30000 ms clip gives 300 and the slow tick,
    // 29999 gives 299 and the fast one.
    return lengthMs / 100 >= slowStepMs ? kSlowTickMs : kFastTickMs;
}

void ProgressPicture::clear() {
    wipe();
    showPercent(0);
}

void ProgressPicture::wipe() {
    // At least 1 by 1, since an empty QImage is null and could not be filled.
    if (image_.size() != size())
        image_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image_.fill(backColor_);
    shownBar_ = 0;
    update();
}

void ProgressPicture::showPercent(int percent) {
    // Repeated ticks at one percent stay silent for screen readers.
    if (percent == percent_) return;
    percent_ = percent;
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, percent_);
        QAccessible::updateAccessibility(&event);
    }
}

void ProgressPicture::clickAt(int percent) {
    // Stored before the signal, because the handler reads seekX().
    seekX_ = std::clamp(percent, 0, 100);
    emit clicked();
}

void ProgressPicture::updateProgress(std::int32_t percent) {
    showPercent(std::clamp<std::int32_t>(percent, 0, 100));
    const int bar = barWidth(percent, width());
    // wipe() and not clear(), which would reset the percent just stored to 0. It also zeroes
    // shownBar_, so the whole bar is drawn again below.
    if (image_.size() != size()) wipe();
    if (bar == shownBar_) return;
    // only the columns between the old end and the new one change
    const int from = std::min(bar, shownBar_);
    const int to = std::max(bar, shownBar_);
    // Growing columns still hold the back colour, so one pen result fits them all; shrinking puts
    // the back colour back. From 40 to 43 only columns 40 to 42 are filled.
    const QRgb color =
        bar > shownBar_ ? notXor(foreColor_.rgb(), backColor_.rgb()) : backColor_.rgb();
    for (int y = 0; y < image_.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(row + from, row + to, color);
    }
    shownBar_ = bar;
    update(QRect(from, 0, to - from, image_.height()));
}

void ProgressPicture::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
}

void ProgressPicture::resizeEvent(QResizeEvent*) { clear(); }

void ProgressPicture::mouseMoveEvent(QMouseEvent* event) {
    seekX_ = seekPosition(event->position().x(), width());
}

// Left empty so the press stays accepted and the release comes to this widget.
void ProgressPicture::mousePressEvent(QMouseEvent*) {}

void ProgressPicture::mouseReleaseEvent(QMouseEvent* event) {
    // Letting go outside the picture cancels the click. The position used is the one the last move
    // stored.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace wavelon
