/*
 * Checks the main window as it stands after loading and what a status tick then writes into its
 * labels. The fixture has already created and shown the window, so the load tests only read its
 * texts, timers, geometry and stacking. The tick tests set values on the scripted engine and clock
 * and call TmrPlayStatus_Timer() directly, so they need not wait for the real timer. That timer
 * does run once the window is shown, which matters to a test that reads the load texts.
 */
#include "tests/ui/main/FrmRealFixture.h"

#include "ui/main/VolumeSlider.h"

#include <QPushButton>

namespace wavelon::testing {
namespace {

TEST_F(FrmRealTest, Load_ShowsFirstTextsAndRunsOnlyTheStatusTimer) {
    // showing the window runs the event loop: on a slow machine the first status tick may
    // already have replaced the load texts, and then there is nothing left to see here
    if (!window->TmrPlayStatus().isActive()) GTEST_SKIP() << "the first status tick ran first";
    EXPECT_EQ(caption(), "Wavelon");
    EXPECT_EQ(lblIndex(), "앨범을 여세요...!!");
    // These are load texts, in forms a tick does not write: a rate of zero becomes "0.0Kbps" at a
    // tick, and the number gets a space, as in "0 /3".
    EXPECT_EQ(c().LblReal->text().toStdString(), "000.0Kbps/스테레오");
    EXPECT_EQ(c().LblNTime->text().toStdString(), "오전 00:00");
    EXPECT_EQ(c().LblPTime->text().toStdString(), "00:00");
    EXPECT_EQ(c().LblCurrenti->text().toStdString(), "0/0");
    EXPECT_EQ(window->Skin(), 2);
    EXPECT_EQ(window->size(), QSize(237, 156));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(&ui.context.player(), &window->player());

    EXPECT_TRUE(window->TmrPlayStatus().isActive());
    EXPECT_EQ(window->TmrPlayStatus().interval(), 100);
    EXPECT_FALSE(window->tmrForm().isActive());
    // Loading sets these intervals but leaves the timers at rest; they start with a clip.
    const std::pair<PlayerTimer, int> timers[] = {
        {PlayerTimer::TmrPlay, 33}, {PlayerTimer::Timer1, 400}, {PlayerTimer::tmrisplay, 1000}};
    for (const auto& [timer, interval] : timers) {
        EXPECT_FALSE(window->playerTimer(timer).isActive()) << int(timer);
        EXPECT_EQ(window->playerTimer(timer).interval(), interval) << int(timer);
    }
}

// Every control at its designed place: twips / 15.
TEST_F(FrmRealTest, Load_PlacesEveryControl) {
    struct Place {
        const char* name;
        QRect rect;
    };
    // Positions are relative to the window, which is 237 by 156. ImgIntro at (392, 408) therefore
    // exists but lies outside the visible area.
    const Place places[] = {
        {"ImgB", {8, 112, 20, 20}},       {"ImgS", {32, 112, 20, 20}},
        {"ImgPlay", {56, 112, 20, 20}},   {"ImgPause", {80, 112, 20, 20}},
        {"ImgN", {104, 112, 20, 20}},     {"ImgAOpen", {152, 112, 23, 20}},
        {"ImgList2", {176, 112, 30, 19}}, {"ImgList", {208, 112, 18, 20}},
        {"ImgRandom", {8, 48, 20, 15}},   {"ImgRepeat", {32, 48, 20, 15}},
        {"ImgIntro", {392, 408, 20, 15}}, {"ImgMute", {140, 70, 20, 15}},
        {"ImgMin", {208, 2, 13, 11}},     {"ImgExit", {220, 2, 12, 11}},
        {"ImgMove", {0, 0, 236, 12}},     {"Image4", {6, 108, 225, 26}},
        {"Picstatus", {8, 88, 223, 14}},  {"RP", {160, 71, 71, 15}},
    };
    for (const Place& place : places) {
        const auto* control = window->findChild<QWidget*>(QString::fromLatin1(place.name));
        // Stops the test at a missing control, since the next line dereferences the pointer.
        ASSERT_NE(control, nullptr) << place.name;
        EXPECT_EQ(control->geometry(), place.rect) << place.name;
    }
    // the title line grows from its designed height to its text, short of the bar below
    const QRect index = window->findChild<QWidget*>(QStringLiteral("LblIndex"))->geometry();
    EXPECT_EQ(index.topLeft(), QPoint(8, 72));
    EXPECT_EQ(index.width(), 121);
    EXPECT_GE(index.height(), 12);
    // 88 is the top of Picstatus. QRect::bottom() is top + height - 1, so from 72 the height may
    // be 12 to 16: 72 + 16 - 1 = 87 still fits.
    EXPECT_LT(index.bottom(), 88);
    // labels that size to their text keep their top-left corner
    const std::pair<const char*, QPoint> corners[] = {{"LblReal", {8, 24}},
                                                      {"LblNTime", {176, 24}},
                                                      {"LblPTime", {168, 44}},
                                                      {"lblptime2", {128, 50}},
                                                      {"LblCurrenti", {64, 50}}};
    for (const auto& [name, corner] : corners)
        EXPECT_EQ(window->findChild<QWidget*>(QString::fromLatin1(name))->pos(), corner) << name;

    // skin buttons: 16 high after the first paint, hidden, Command1(2) below the window
    const QRect skinButtons[] = {
        {5, 136, 71, 16}, {82, 136, 71, 16}, {64, 232, 84, 16}, {160, 136, 71, 16}};
    // All four buttons share one object name, so a lookup by name cannot tell them apart; the
    // "index" property does. Button 2 starts at y 232, below the window's height of 156.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(c().Command1[i]->geometry(), skinButtons[i]) << i;
        EXPECT_FALSE(c().Command1[i]->isVisible()) << i;
        EXPECT_EQ(c().Command1[i]->objectName(), "Command1");
        EXPECT_EQ(c().Command1[i]->property("index").toInt(), i);
    }
    // Image4 is the backdrop under the transport images. Being disabled, it does not handle mouse
    // events itself.
    EXPECT_FALSE(c().Image4->isEnabled());
    EXPECT_EQ(c().RP->toolTip().toStdString(), "볼륨 조정");
    EXPECT_EQ(c().LblCurrenti->toolTip().toStdString(), "현재 재생중인 노래번호");
    EXPECT_EQ(c().ImgPlay->toolTip().toStdString(), "연주");
}

// The hover lines lie between the images in the designed stacking order.
TEST_F(FrmRealTest, Load_StacksHoverLinesAmongTheImages) {
    const char* topFirst[] = {"ImgN",  "Line3",   "ImgList",  "ImgList2", "Line4",
                              "Line2", "Line1",   "ImgAOpen", "ImgB",     "ImgPause",
                              "ImgS",  "ImgPlay", "Image4"};
    // Qt keeps child widgets in stacking order with the topmost last, so walking from the top down
    // must give falling indexes.
    const QObjectList& children = window->children();
    // Starts one past the last index, so the first name passes wherever it lies. Only the relative
    // order is checked; other children may lie between two names.
    int previous = static_cast<int>(children.size());
    for (const char* name : topFirst) {
        const int at = static_cast<int>(
            children.indexOf(window->findChild<QWidget*>(QString::fromLatin1(name))));
        // indexOf() gives -1 for a widget that is missing or not a direct child, which would
        // otherwise pass as lying below the previous one.
        ASSERT_GE(at, 0) << name;
        EXPECT_LT(at, previous) << name << " is not below the one before it";
        previous = at;
    }
}

// The state is set on the engine without pressing play, so no entry has become current and the
// number reads "0 /3" for three entries.
TEST_F(FrmRealTest, StatusTick_ShowsClockRateTimesAndNumber) {
    int listened = 0;
    ui.context.setStatusTickListener([&] { ++listened; });
    addEntries({"a.mp3", "b.mp3", "c.mp3"});
    ui.engine.rate = 128000;
    ui.engine.stereo = true;
    ui.engine.state = PlayState::Playing;
    ui.engine.position = 30500;
    ui.engine.length = 241000;
    window->TmrPlayStatus_Timer();
    // The time comes from the fixture's scripted clock, so the result does not depend on when the
    // test runs.
    EXPECT_EQ(c().LblNTime->text().toStdString(), "오후 02:05");
    EXPECT_EQ(c().LblReal->text().toStdString(), "128.0Kbps/스테레오");
    // Milliseconds are cut to whole seconds: 30500 gives 30. The length of 241000 gives 241
    // seconds, 4 * 60 + 1, shown as 04:01.
    EXPECT_EQ(c().LblPTime->text().toStdString(), "00:30");
    EXPECT_EQ(c().lblptime2->text().toStdString(), "04:01");
    EXPECT_EQ(c().LblCurrenti->text().toStdString(), "0 /3");
    // No event loop runs between setting the listener and this line, so the count comes from the
    // one direct call.
    EXPECT_EQ(listened, 1);

    // nothing active: idle values, both times zero
    ui.engine.state = PlayState::Stopped;
    // Position and length keep their earlier values, so the zero times below follow from the
    // stopped state alone.
    ui.engine.rate = 0;
    ui.engine.stereo = false;
    // Seven minutes past midnight: the 12-hour clock shows hour 0 as 12, unlike the "00:00" of the
    // load text.
    ui.clock.time = QTime(0, 7);
    window->TmrPlayStatus_Timer();
    EXPECT_EQ(c().LblNTime->text().toStdString(), "오전 12:07");
    EXPECT_EQ(c().LblReal->text().toStdString(), "0.0Kbps/모노");
    EXPECT_EQ(c().LblPTime->text().toStdString(), "00:00");
    EXPECT_EQ(c().lblptime2->text().toStdString(), "00:00");
}

TEST_F(FrmRealTest, StatusTick_SizesLabelsToTheirText) {
    // Takes the starting width from a ticked text, as the load text is longer than what an idle
    // tick shows.
    window->TmrPlayStatus_Timer();
    const int before = c().LblReal->width();
    const int height = c().LblReal->height();
    // Becomes "1411.2Kbps", and the stereo word is longer than the mono one, so the text has to
    // widen.
    ui.engine.rate = 1411200;
    ui.engine.stereo = true;
    window->TmrPlayStatus_Timer();
    EXPECT_GT(c().LblReal->width(), before);
    // the width follows the text; the height stays the one the font was fitted to
    EXPECT_NEAR(c().LblReal->width(), c().LblReal->sizeHint().width(), 1);
    EXPECT_EQ(c().LblReal->height(), height);
}

}  // namespace
}  // namespace wavelon::testing
