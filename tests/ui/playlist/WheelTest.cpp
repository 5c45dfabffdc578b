#include "tests/ui/playlist/ListWindowsFixture.h"

#include "ui/main/ProgressPicture.h"
#include "ui/main/VolumeSlider.h"

#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

#include <string>

namespace wavelon::testing {
namespace {

using WheelTest = ListWindowsTest;

// A turn of the wheel over `at` of `window`, given to the widget there as the window
// system gives it; `delta` in eighths of a degree (120 a notch, up positive).
void turn(QWidget& window, QPoint at, int delta) {
    QWidget* target = window.childAt(at);
    if (target == nullptr) target = &window;
    const QPointF local = target->mapFrom(&window, QPointF(at));
    QWheelEvent event(local, target->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

QPoint centreOf(const QWidget* control) { return control->geometry().center(); }

TEST_F(WheelTest, OverTheMainWindowANotchMovesTheVolumeFivePercent) {
    FrmReal& window = main();
    const FrmRealControls& c = window.controls();
    ui.volume.setVolume(0.5);
    // the surface, a transport image, a label and the slider itself
    for (const QPoint at :
         {QPoint(120, 20), centreOf(c.ImgPlay), centreOf(c.LblIndex), centreOf(c.RP)}) {
        turn(window, at, -120);
        EXPECT_DOUBLE_EQ(ui.volume.level, 0.45) << at.x() << "," << at.y();
        turn(window, at, 120);
        EXPECT_DOUBLE_EQ(ui.volume.level, 0.5) << at.x() << "," << at.y();
    }
    // a touchpad's small turns add up to a notch; two notches at once are two steps
    turn(window, centreOf(c.ImgPlay), 60);
    EXPECT_DOUBLE_EQ(ui.volume.level, 0.5);
    turn(window, centreOf(c.ImgPlay), 60);
    EXPECT_DOUBLE_EQ(ui.volume.level, 0.55);
    turn(window, QPoint(120, 20), 240);
    EXPECT_DOUBLE_EQ(ui.volume.level, 0.65);
    // and it stops at the ends
    turn(window, QPoint(120, 20), 120 * 20);
    EXPECT_DOUBLE_EQ(ui.volume.level, 1.0);
    EXPECT_TRUE(std::none_of(ui.engine.calls.begin(), ui.engine.calls.end(),
                             [](const std::string& call) { return call.rfind("seekMs", 0) == 0; }));
}

TEST_F(WheelTest, OverTheProgressBarANotchSeeksFiveSeconds) {
    FrmReal& window = main();
    const QPoint bar = centreOf(window.controls().Picstatus);
    ui.volume.setVolume(0.5);
    turn(window, bar, 120);  // no clip known yet: nothing to seek in
    EXPECT_TRUE(ui.engine.calls.empty());

    ui.engine.length = 20000;
    ui.engine.state = PlayState::Playing;  // a stopped engine knows no length
    struct Case {
        std::int32_t position;
        int delta;
        const char* seek;
    };
    for (const Case& c : {Case{10000, 120, "seekMs:15000"}, Case{10000, -120, "seekMs:5000"},
                          Case{10000, 240, "seekMs:20000"}, Case{3000, -120, "seekMs:0"}}) {
        ui.engine.position = c.position;
        turn(window, bar, c.delta);
        ASSERT_FALSE(ui.engine.calls.empty()) << c.position << " " << c.delta;
        EXPECT_EQ(ui.engine.calls.back(), c.seek) << c.position << " " << c.delta;
    }
    EXPECT_DOUBLE_EQ(ui.volume.level, 0.5);
}

TEST_F(WheelTest, OverTheListsTheWheelScrollsThem) {
    for (int i = 0; i < 200; ++i)
        ui.playlist.appendEntry("/music", "song" + std::to_string(i) + ".mp3");
    ui.volume.setVolume(0.5);
    for (PlaylistListView* list : {&playList().list1(), &registration().ListInfo()}) {
        list->window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
        QScrollBar* bar = list->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0);
        QWidget* viewport = list->viewport();
        turn(*viewport, viewport->rect().center(), -120);
        EXPECT_GT(bar->value(), 0) << list->objectName().toStdString();
        turn(*viewport, viewport->rect().center(), 120);
        EXPECT_EQ(bar->value(), 0) << list->objectName().toStdString();
    }
    EXPECT_DOUBLE_EQ(ui.volume.level, 0.5);
}

}  // namespace
}  // namespace wavelon::testing
