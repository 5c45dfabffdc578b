/*
 * Shows a volume from 0.0 to 1.0 as a slider of whole steps and keeps the two in step both ways. A
 * drag or wheel turn changes the slider's value, whose signal sets the volume in volume_; a volume
 * changed elsewhere arrives as an observer call and moves the slider with its signals blocked, so
 * it is not sent back. The private style supplies both geometry and drawing, so the handle is
 * grabbed where it is painted.
 */
#include "ui/main/VolumeSlider.h"

#include <QPainter>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QStyleOptionSlider>

#include <cmath>

namespace wavelon {
namespace {

constexpr int kSteps = 100;

// The slider's groove and handle in window units. The desktop style scales its slider
// by the screen's logical DPI, which the whole-factor rounding lowers, so the slider
// draws itself: the same shapes at every factor, each unit a square of device pixels.
constexpr int kHandleWidth = 7;
constexpr int kHandleHeight = 13;
constexpr int kGrooveHeight = 3;

class VolumeSliderStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        switch (metric) {
            case PM_SliderLength:
                return kHandleWidth;
            case PM_SliderThickness:
            case PM_SliderControlThickness:
                return kHandleHeight;
            case PM_SliderTickmarkOffset:
                return 0;
            default:
                return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_Slider || slider == nullptr)
            return QProxyStyle::subControlRect(control, option, part, widget);
        const QRect area = slider->rect;
        switch (part) {
            case SC_SliderGroove:
                return area;
            case SC_SliderHandle: {
                // The left edge travels over the width less the handle: in 71 pixels it runs from
                // 0 to 64, and value 50 puts it at 32.
                const int x =
                    sliderPositionFromValue(slider->minimum, slider->maximum,
                                            slider->sliderPosition, area.width() - kHandleWidth);
                return QRect(area.left() + x, area.top() + (area.height() - kHandleHeight) / 2,
                             kHandleWidth, kHandleHeight);
            }
            default:
                return QRect();
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_Slider || slider == nullptr) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QRect area = slider->rect;
        const QRect handle = subControlRect(control, option, SC_SliderHandle, widget);
        const int grooveTop = area.top() + (area.height() - kGrooveHeight) / 2;
        // Insetting by half a handle puts the groove's ends, 3 and 67 in a width of 71, under the
        // handle's centre at its two extremes.
        const int left = area.left() + kHandleWidth / 2;
        const int right = area.right() - kHandleWidth / 2;
        const int middle = handle.center().x();
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->fillRect(QRect(left, grooveTop, right - left + 1, kGrooveHeight),
                          QColor(0x1c, 0x20, 0x2a));
        // One pixel high inside the groove's border, up to the handle's centre; at value 0 the
        // width is 0 and nothing is drawn.
        painter->fillRect(QRect(left + 1, grooveTop + 1, middle - left, kGrooveHeight - 2),
                          QColor(0x9c, 0xd2, 0xff));
        painter->fillRect(handle, QColor(0x1c, 0x20, 0x2a));
        painter->fillRect(handle.adjusted(1, 1, -1, -1), QColor(0xc3, 0xcc, 0xdb));
        painter->fillRect(handle.adjusted(2, 2, -1, -1), QColor(0x8a, 0x94, 0xa8));
        painter->restore();
    }
};

}  // namespace

VolumeSlider::VolumeSlider(VolumeControl& volume, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), volume_(volume) {
    auto* style = new VolumeSliderStyle;
    // setStyle does not take ownership; as a child, the style is deleted with the slider.
    style->setParent(this);
    setStyle(style);
    setRange(0, kSteps);
    setPageStep(kSteps / 10);
    setFixedSize(kWidth, kHeight);
    setToolTip(QStringLiteral("볼륨 조정"));
    // the skinned window keeps the keyboard; the slider is worked with the mouse
    setFocusPolicy(Qt::NoFocus);
    showVolume(volume_.volume());
    connect(this, &QSlider::valueChanged, this,
            [this](int value) { volume_.setVolume(double(value) / kSteps); });
    volume_.addVolumeObserver(this);
}

VolumeSlider::~VolumeSlider() { volume_.removeVolumeObserver(this); }

void VolumeSlider::volumeChanged(double volume) { showVolume(volume); }

void VolumeSlider::showVolume(double volume) {
    // Without the block the rounded step would overwrite the volume: 0.333 shows as 33 and would
    // go back as 0.33.
    const QSignalBlocker blocker(this);
    // Rounded, because 0.29 * 100 falls just below 29 in floating point and truncation would show
    // 28.
    setValue(int(std::lround(volume * kSteps)));
}

// Signals stay on here, so the new value reaches the volume. setValue clamps to the range: one
// notch up from 98 gives 100.
void VolumeSlider::turnWheel(int notches) { setValue(value() + notches * kWheelStep); }

}  // namespace wavelon
