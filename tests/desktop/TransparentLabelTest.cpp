#include "tests/desktop/WindowImages.h"
#include "ui/main/FrmReal.h"
#include "ui/main/FrmRealControls.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace wavelon::testing {
namespace {

// Device pixels of the label's rectangle, away from its text's ink, that differ from the
// skin the window paints there; the first few are described in `where`.
int pixelsOffTheSkin(const QImage& shown, const FrmReal& main, const VbLabel& label, int factor,
                     std::string& where) {
    const QImage& skin = main.canvas().image;
    // the ink as the label draws it, with a unit all round for the smoothing at its rim
    const QRectF ink = inkOf(label, factor).adjusted(-1, -1, 1, 1).translated(label.pos());
    const QRect box = label.geometry();
    int differing = 0;
    for (int y = box.top() * factor; y < (box.bottom() + 1) * factor; ++y) {
        for (int x = box.left() * factor; x < (box.right() + 1) * factor; ++x) {
            const QPointF unit(double(x) / factor, double(y) / factor);
            if (ink.contains(unit)) continue;
            if (shown.pixel(x, y) == skin.pixel(x / factor, y / factor)) continue;
            if (differing++ < 3) where += " " + std::to_string(x) + "," + std::to_string(y);
        }
    }
    return differing;
}

// Each label without a back colour shows, around its text, the pixels of the skin now
// shown, after every switch from every skin, whatever skin it first drew on. The suite
// runs once at the screen's own factor and once more at 2 (see CMakeLists.txt).
TEST(TransparentLabels, AfterEachSkinSwitch_ShowTheNewSkinAroundTheirText) {
    PlayerWindows windows;
    FrmReal& main = windows.main();
    const int factor = int(std::lround(main.devicePixelRatioF()));
    // the window first shows skin 2; each switch then comes from another skin
    for (int skin : {0, 1, 2, 1, 0, 2}) {
        chooseSkin(main, skin);
        for (const VbLabel* label : main.controls().transparentLabels()) {
            std::string where;
            const auto offTheSkin = [&] {
                where.clear();
                return pixelsOffTheSkin(shownOnScreen(main), main, *label, factor, where);
            };
            // the repaint comes with the next pass of the event loop
            QTest::qWaitFor([&] { return offTheSkin() == 0; });
            EXPECT_EQ(offTheSkin(), 0) << label->objectName().toStdString() << " on skin " << skin
                                       << " at " << factor << ":" << where;
        }
    }
}

}  // namespace
}  // namespace wavelon::testing
