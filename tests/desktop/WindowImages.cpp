/*
 * Opens the player's windows for the screen tests and turns what they show into numbers.
 * PlayerWindows registers the windows with one UI context, then hands them out shown and exposed.
 * A test chooses a skin with the mouse, takes an image by rendering the window or by copying its
 * backing store, and measures it with the art region, the ink box and the contrast ratio. Images
 * count device pixels while regions and ink boxes count window units, so a caller comparing the
 * two converts by the factor.
 */
#include "tests/desktop/WindowImages.h"

#include "app/Localization.h"
#include "platform/controls/ImageControl.h"
#include "platform/controls/LineControl.h"
#include "ui/main/FrmReal.h"
#include "ui/main/ProgressPicture.h"
#include "ui/main/VolumeSlider.h"
#include "ui/wiring/ListWindows.h"
#include "ui/wiring/ToolWindows.h"

#include <QApplication>
#include <QBackingStore>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace wavelon::testing {

PlayerWindows::PlayerWindows() {
    // the fonts the program gives every control that names none
    applyKoreanLook(*qApp);
    // Registration comes first, because open() then looks a window up by its id.
    FrmReal::registerWindow(ui_.context, [] {});
    registerListWindows(ui_.context);
    registerToolWindows(ui_.context);
}

QWidget& PlayerWindows::open(WindowId id) {
    QWidget& window = ui_.windows.window(id);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    return window;
}

// The cast is unchecked: it relies on the window registered under this id being a FrmReal.
FrmReal& PlayerWindows::main() { return static_cast<FrmReal&>(open(WindowId::FrmReal)); }

QImage renderedAt(QWidget& window, int factor) {
    QImage image(window.size() * factor, QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, a 100 by 50 window at factor 2 fills all 200 by 100 pixels, not just the
    // top left quarter.
    image.setDevicePixelRatio(factor);
    image.fill(Qt::transparent);
    window.render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

QImage shownOnScreen(QWidget& window) {
    QBackingStore* store = window.backingStore();
    // The cast below holds only for an image device, so any other store, or none, gives a null
    // image.
    if (store == nullptr || store->paintDevice()->devType() != QInternal::Image) return {};
    QImage image = *static_cast<const QImage*>(store->paintDevice());
    image.setDevicePixelRatio(1);
    return image;
}

QRegion artRegion(QWidget& window) {
    QRegion region(window.rect());
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (!child->isVisibleTo(&window)) continue;
        if (qobject_cast<ImageControl*>(child) || qobject_cast<LineControl*>(child) ||
            qobject_cast<VolumeSlider*>(child) || qobject_cast<ProgressPicture*>(child))
            continue;
        // mapTo, because a child may sit inside another child and its own position is relative to
        // that parent.
        region -= QRect(child->mapTo(&window, QPoint(0, 0)), child->size());
    }
    return region;
}

QRectF inkOf(const QLabel& label, int factor) {
    // room all round for ink that falls outside the label
    const int spare = label.height() + 8;
    // A label 100 by 20 has 28 spare units on each side, so the image covers 156 by 76 units.
    QImage image((label.size() + QSize(2 * spare, 2 * spare)) * factor,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(factor);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.translate(spare, spare);
        painter.setFont(label.font());
        QRect contents = label.contentsRect();
        contents.adjust(label.margin(), label.margin(), -label.margin(), -label.margin());
        label.style()->drawItemText(
            &painter, contents,
            int(QStyle::visualAlignment(label.layoutDirection(), label.alignment())),
            label.palette(), true, label.text(), QPalette::WindowText);
    }
    // The bounds start inside out, so the first ink pixel sets all four; right still at -1 means
    // no ink was found.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // the faint rim of smoothing is not counted as ink
            if (qAlpha(image.pixel(x, y)) < 96) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    // At factor 2 with 28 spare, ink in columns 60 to 99 starts at 30 - 28 = 2 and is 20 units
    // wide.
    return QRectF(double(left) / factor - spare, double(top) / factor - spare,
                  double(right - left + 1) / factor, double(bottom - top + 1) / factor);
}

double contrastRatio(QRgb a, QRgb b) {
    const auto luminance = [](QRgb c) {
        const auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    // Black against white gives 1.05 / 0.05 = 21, equal colours give 1, and the order of the two
    // does not matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void chooseSkin(FrmReal& main, int skin) {
    // a point on each skin button of the bottom row
    const QPoint on[] = {{20, 140}, {120, 140}, {200, 140}};
    // There is a point for skins 0 to 2; another number would index past the array.
    QTest::mousePress(&main, Qt::LeftButton, {}, on[skin]);
    QTest::mouseRelease(&main, Qt::LeftButton, {}, on[skin]);
    EXPECT_EQ(main.Skin(), skin);
}

}  // namespace wavelon::testing
