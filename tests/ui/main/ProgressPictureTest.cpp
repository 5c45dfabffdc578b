#include "ui/main/ProgressPicture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPaintEvent>
#include <QTest>

#include <vector>

namespace wavelon::testing {
namespace {

struct PaintedRects final : QObject {
    std::vector<QRect> rects;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            rects.push_back(static_cast<QPaintEvent*>(event)->rect());
        return false;
    }
};

// A step of the bar repaints only the columns between its old end and its new one, and
// a bar drawn back (a seek) leaves the picture as if it had been drawn at once.
TEST(ProgressPicture, Step_RepaintsOnlyTheColumnsThatChanged) {
    ProgressPicture picture;
    picture.resize(223, 14);
    picture.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picture));
    PaintedRects painted;
    picture.installEventFilter(&painted);
    const QRgb back = picture.backColor().rgb();
    struct Step {
        int percent;
        QRect repainted;
        int barPixels;
    };
    for (const Step& step : {Step{10, {0, 0, 22, 14}, 22}, Step{11, {22, 0, 3, 14}, 25},
                             Step{5, {11, 0, 14, 14}, 11}, Step{5, {}, 11}}) {
        painted.rects.clear();
        picture.updateProgress(step.percent);
        QCoreApplication::processEvents();
        if (step.repainted.isNull())
            EXPECT_TRUE(painted.rects.empty()) << step.percent;
        else
            EXPECT_EQ(painted.rects, std::vector<QRect>{step.repainted}) << step.percent;
        for (int x = 0; x < 223; ++x)
            ASSERT_EQ(picture.image().pixel(x, 13) == back, x >= step.barPixels)
                << step.percent << " at " << x;
    }
}

}  // namespace
}  // namespace wavelon::testing
