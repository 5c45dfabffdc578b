#include "platform/desktop/OnScreen.h"

#include <gtest/gtest.h>

namespace wavelon {
namespace {

// two screens side by side, the right one lower and smaller
const QList<QRect> kScreens{QRect(0, 0, 1920, 1080), QRect(1920, 200, 1280, 800)};
const QSize kMain(237, 156);

TEST(OnScreen, AWindowOnAScreenOrOverlappingOneStays) {
    for (const QPoint at :
         {QPoint(100, 100), QPoint(1900, 500), QPoint(-200, -100), QPoint(3100, 900)})
        EXPECT_EQ(placeOnScreens(QRect(at, kMain), kScreens), at);
}

TEST(OnScreen, AWindowOnNoScreenMovesOntoTheNearest) {
    struct Case {
        QPoint at;
        QPoint placed;
    };
    for (const Case& c : {
             Case{{5000, 300}, {3200 - 237, 300}},    // far right: the right screen
             Case{{2500, 1500}, {2500, 1000 - 156}},  // below the right screen
             Case{{1950, 0}, {1950, 200}},            // above the right screen
             Case{{-900, 500}, {0, 500}},             // a screen unplugged on the left
             Case{{300, -4000}, {300, 0}},
         })
        EXPECT_EQ(placeOnScreens(QRect(c.at, kMain), kScreens), c.placed)
            << c.at.x() << "," << c.at.y();
}

TEST(OnScreen, AWindowLargerThanTheScreenKeepsItsTopLeftOnIt) {
    EXPECT_EQ(placeOnScreens(QRect(QPoint(5000, 5000), QSize(4000, 3000)), {QRect(0, 0, 800, 600)}),
              QPoint(0, 0));
}

TEST(OnScreen, WithoutScreensNothingMoves) {
    EXPECT_EQ(placeOnScreens(QRect(QPoint(-5000, 7), kMain), {}), QPoint(-5000, 7));
}

}  // namespace
}  // namespace wavelon
