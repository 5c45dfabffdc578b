#include <QImage>
#include <QLabel>
#include <QRegion>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/ui/support/UiTestContext.h"
#include "ui/main/FrmReal.h"

namespace wavelon {
namespace {

QImage rendered(QWidget& window, int factor) {
    QImage image(window.size() * factor, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(factor);
    image.fill(Qt::transparent);
    window.render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

// Texts and the engine's slider are drawn at the screen's own density, as the desktop
// draws text; everything else is the skin's pixel art.
QRegion drawnAtScreenDensity(QWidget& window) {
    QRegion region;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->isVisible() && (qobject_cast<QLabel*>(child) || qobject_cast<QSlider*>(child)))
            region += QRect(child->mapTo(&window, QPoint(0, 0)), child->size());
    }
    return region;
}

TEST(Scaling, MainWindowAtTwiceTheDensity_IsItsSkinScaledByTwoPixelForPixel) {
    testing::UiTestContext ui;
    FrmReal::registerWindow(ui.context, [] {});
    FrmReal& window = ui.windows.get<FrmReal>();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const QImage single = rendered(window, 1);
    const QImage twice = rendered(window, 2);
    ASSERT_EQ(twice.size(), QSize(2 * FrmReal::kWidth, 2 * FrmReal::kHeight));
    const QRegion text = drawnAtScreenDensity(window);
    int skinPixels = 0;
    int differing = 0;
    for (int y = 0; y < single.height(); ++y) {
        for (int x = 0; x < single.width(); ++x) {
            if (text.contains(QPoint(x, y))) continue;
            ++skinPixels;
            const QRgb expected = single.pixel(x, y);
            for (const QPoint device : {QPoint(2 * x, 2 * y), QPoint(2 * x + 1, 2 * y),
                                        QPoint(2 * x, 2 * y + 1), QPoint(2 * x + 1, 2 * y + 1)}) {
                if (twice.pixel(device) != expected && differing++ < 5)
                    ADD_FAILURE() << "window pixel " << x << "," << y << " at device " << device.x()
                                  << "," << device.y();
            }
        }
    }
    EXPECT_EQ(differing, 0);
    // most of the window is skin, so the comparison covers it
    EXPECT_GT(skinPixels, single.width() * single.height() * 3 / 4);
}

}  // namespace
}  // namespace wavelon
