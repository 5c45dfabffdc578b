/*
 * Checks that the interface scales by whole factors without harming what is drawn. The first test
 * feeds text to the two rounding functions alone; the other two open real windows through
 * PlayerWindows and set what is drawn at factor 1 against factors 2 and 3. Art has to match pixel
 * for pixel, whereas text, which the font draws afresh at each density, is compared only by the
 * box its ink fills in window units. A window has to be open, and its skin chosen, before
 * renderedAt draws it.
 */
#include "platform/desktop/ScreenScaling.h"
#include "tests/desktop/WindowImages.h"
#include "ui/main/FrmReal.h"
#include "ui/main/VolumeSlider.h"

#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

namespace wavelon::testing {
namespace {

TEST(Scaling, FactorsFromTheEnvironment_RoundToWholeFactorsAsQtRoundsTheScreens) {
    struct Case {
        const char* given;
        const char* whole;
    };
    // Halves go up, so 1.5 gives 2, 2.5 gives 3 and 0.5 gives 1, while 1.25 goes down to 1. Spaces
    // round a number are dropped; abc and -2 are no usable factors and come back unchanged.
    const Case factors[] = {{"1.5", "2"}, {"1.25", "1"},  {"2.5", "3"},   {"1.75", "2"}, {"2", "2"},
                            {"0.5", "1"}, {" 3.0 ", "3"}, {"abc", "abc"}, {"-2", "-2"},  {"", ""}};
    for (const Case& c : factors)
        EXPECT_EQ(wholeScaleFactor(QString::fromLatin1(c.given)), QString::fromLatin1(c.whole))
            << c.given;
    // Entries between semicolons are rounded one by one, and a screen name before the equals sign
    // is kept, with or without which the order stays the same.
    const Case lists[] = {{"1.5", "2"},
                          {"1.5;1.25", "2;1"},
                          {"DP-1=1.5;HDMI-1=2.5", "DP-1=2;HDMI-1=3"},
                          {"eDP-1=2", "eDP-1=2"}};
    for (const Case& c : lists)
        EXPECT_EQ(wholeScreenScaleFactors(QString::fromLatin1(c.given)),
                  QString::fromLatin1(c.whole))
            << c.given;
}

// Each window at 2 and 3 device pixels per unit is its 1 × image with every pixel made a
// square of device pixels, everywhere but the controls the desktop style or a font draws.
TEST(Scaling, EveryWindowAtTwoAndThreeTimesTheDensity_IsItsArtScaledPixelForPixel) {
    PlayerWindows windows;
    struct Case {
        WindowId window;
        int skin;  // the main window's; -1 for the others
    };
    const Case cases[] = {
        {WindowId::FrmReal, 0},     {WindowId::FrmReal, 1},   {WindowId::FrmReal, 2},
        {WindowId::frmlist, -1},    {WindowId::frmlist2, -1}, {WindowId::frmdir, -1},
        {WindowId::frmaddinfo, -1}, {WindowId::Down, -1},     {WindowId::TmrDown, -1}};
    for (const Case& c : cases) {
        QWidget& window = windows.open(c.window);
        // The skin is set before the factor 1 image is taken, so that it and the scaled images
        // show the same art.
        if (c.skin >= 0) chooseSkin(windows.main(), c.skin);
        const QString name = window.objectName() + QString::number(c.skin);
        const QImage single = renderedAt(window, 1);
        const QRegion art = artRegion(window);
        // With an empty region the loops below would compare nothing and the case would pass
        // untested.
        ASSERT_FALSE(art.isEmpty()) << name.toStdString();
        for (int factor : {2, 3}) {
            const QImage scaled = renderedAt(window, factor);
            // Fatal, because the loops below read device pixels up to the far edge of an image of
            // this size.
            ASSERT_EQ(scaled.size(), window.size() * factor);
            int differing = 0;
            for (const QRect& part : art) {
                for (int y = part.top(); y <= part.bottom(); ++y) {
                    for (int x = part.left(); x <= part.right(); ++x) {
                        // One unit owns a square block of device pixels: at factor 3, unit 10,4
                        // covers columns 30 to 32 and rows 12 to 14, and each of these nine must
                        // equal this one pixel.
                        const QRgb expected = single.pixel(x, y);
                        for (int dy = 0; dy < factor; ++dy)
                            for (int dx = 0; dx < factor; ++dx)
                                if (scaled.pixel(factor * x + dx, factor * y + dy) != expected &&
                                    differing++ < 3)
                                    ADD_FAILURE() << name.toStdString() << " at " << factor
                                                  << ": unit " << x << "," << y;
                    }
                }
            }
            // The count went up for every wrong device pixel, though just the first three were
            // reported one by one, so this line gives the full extent.
            EXPECT_EQ(differing, 0) << name.toStdString() << " at " << factor;
        }
        if (c.window == WindowId::FrmReal) {
            // most of the main window is art, the volume slider with it
            int covered = 0;
            // The rectangles of a QRegion do not overlap, so their areas can simply be added.
            for (const QRect& part : art) covered += part.width() * part.height();
            EXPECT_GT(covered, window.width() * window.height() * 3 / 4);
            EXPECT_TRUE(art.contains(QRect(windows.main().controls().RP->geometry())));
        }
    }
}

// A text covers the same window units at every factor: sharper, never smaller.
TEST(Scaling, TextsAtTwoAndThreeTimesTheDensity_CoverTheSameWindowUnits) {
    PlayerWindows windows;
    for (WindowId id : {WindowId::FrmReal, WindowId::frmlist, WindowId::frmlist2, WindowId::frmdir,
                        WindowId::frmaddinfo, WindowId::Down, WindowId::TmrDown}) {
        QWidget& window = windows.open(id);
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            // A blank label would trip the assertion on empty ink below.
            if (!label->isVisibleTo(&window) || label->text().trimmed().isEmpty()) continue;
            const std::string name =
                (window.objectName() + u'.' + label->objectName() + u' ' + label->text())
                    .toStdString();
            // inkOf answers in window units whatever the factor, so the boxes compare directly.
            const QRectF single = inkOf(*label, 1);
            ASSERT_FALSE(single.isEmpty()) << name;
            for (int factor : {2, 3}) {
                const QRectF scaled = inkOf(*label, factor);
                // give for hinting, which snaps stems, the ink's top and its bottom to whole
                // device pixels: up to a unit at each edge
                EXPECT_NEAR(scaled.width(), single.width(), 1.0 + single.width() * 0.03)
                    << name << " at " << factor;
                EXPECT_NEAR(scaled.height(), single.height(), 2.0) << name << " at " << factor;
                EXPECT_NEAR(scaled.left(), single.left(), 1.0) << name << " at " << factor;
                EXPECT_NEAR(scaled.top(), single.top(), 1.0) << name << " at " << factor;
            }
        }
    }
}

}  // namespace
}  // namespace wavelon::testing
