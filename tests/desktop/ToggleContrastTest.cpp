#include "platform/controls/ImageControl.h"
#include "tests/desktop/WindowImages.h"
#include "ui/main/FrmReal.h"
#include "ui/main/FrmRealControls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace wavelon::testing {
namespace {

// A toggle that is on shows a black one-pixel border; against the face right inside it
// the border stands out by at least 3:1 in every skin, measured on the rendered window.
TEST(ToggleContrast, OnBorderAgainstTheFaceInsideIt_IsAtLeastThreeToOneInEverySkin) {
    PlayerWindows windows;
    FrmReal& main = windows.main();
    const FrmRealControls& c = main.controls();
    for (int skin = 0; skin < 3; ++skin) {
        chooseSkin(main, skin);
        for (ImageControl* toggle : {c.ImgRandom, c.ImgRepeat, c.ImgMute}) {
            toggle->setBorderStyle(1);
            const QImage image = renderedAt(main, 1);
            const QRect r = toggle->geometry();
            double lowest = 21;
            for (int x = r.left(); x <= r.right(); ++x) {
                for (int y = r.top(); y <= r.bottom(); ++y) {
                    const bool edge =
                        x == r.left() || x == r.right() || y == r.top() || y == r.bottom();
                    if (!edge) continue;
                    EXPECT_EQ(image.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
                    // the face pixel one step inward
                    const int ix = std::clamp(x, r.left() + 1, r.right() - 1);
                    const int iy = std::clamp(y, r.top() + 1, r.bottom() - 1);
                    lowest =
                        std::min(lowest, contrastRatio(image.pixel(x, y), image.pixel(ix, iy)));
                }
            }
            std::printf("skin %d %s: lowest border contrast %.2f:1\n", skin,
                        qPrintable(toggle->objectName()), lowest);
            EXPECT_GE(lowest, 3.0) << "skin " << skin << " " << toggle->objectName().toStdString();
            toggle->setBorderStyle(0);
        }
    }
}

}  // namespace
}  // namespace wavelon::testing
