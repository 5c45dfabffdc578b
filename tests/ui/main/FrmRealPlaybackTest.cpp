#include "tests/ui/main/FrmRealFixture.h"

namespace wavelon::testing {
namespace {

bool enabled(FrmReal* window, PlayerTimer timer) { return window->playerTimer(timer).isActive(); }

bool displayTimersOn(FrmReal* window) {
    return enabled(window, PlayerTimer::TmrPlay) && enabled(window, PlayerTimer::Timer1) &&
           enabled(window, PlayerTimer::tmrisplay);
}

bool displayTimersOff(FrmReal* window) {
    return !enabled(window, PlayerTimer::TmrPlay) && !enabled(window, PlayerTimer::Timer1) &&
           !enabled(window, PlayerTimer::tmrisplay);
}

// The transport images drive the sequencer through a whole list: each clip end starts
// the following entry at the next advance tick, and the list starts over.
TEST_F(FrmRealTest, Transport_PlaysThroughClipEndsAndLoops) {
    addEntries({"a.mp3", "b.mp3", "c.mp3"});
    click(c().ImgPlay);
    EXPECT_EQ(ui.engine.pathsSet(), std::vector<std::string>{"/music/a.mp3"});
    ui.engine.raiseClipOpened();
    EXPECT_TRUE(displayTimersOn(window));
    // a slow machine may have ticked once while the window was shown, with the list empty
    const QString numberBefore = c().LblCurrenti->text();

    for (const char* expected : {"/music/b.mp3", "/music/c.mp3", "/music/a.mp3"}) {
        ui.engine.raiseClipClosed();
        window->tmrisplay_Timer();
        EXPECT_EQ(ui.engine.pathsSet().back(), expected);
        ui.engine.raiseClipOpened();
    }
    EXPECT_EQ(c().LblCurrenti->text(), numberBefore);  // until the next status tick
    window->TmrPlayStatus_Timer();
    EXPECT_EQ(c().LblCurrenti->text().toStdString(), "1 /3");

    click(c().ImgN);
    EXPECT_EQ(ui.engine.pathsSet().back(), "/music/b.mp3");
    ui.engine.raiseClipOpened();
    click(c().ImgB);
    EXPECT_EQ(ui.engine.pathsSet().back(), "/music/a.mp3");
}

TEST_F(FrmRealTest, PauseAndStop_ShowTheirTextsAndStopTheTimers) {
    addEntries({"a.mp3"});
    ui.engine.title = "Song";
    click(c().ImgPlay);
    ui.engine.raiseClipOpened();
    ui.engine.position = 10000;
    ui.engine.length = 20000;
    window->TmrPlay_Timer();

    click(c().ImgPause);
    EXPECT_EQ(lblIndex(), "일시정지..!!");
    EXPECT_TRUE(displayTimersOff(window));
    // pause leaves the bar standing
    const QRgb bar = c().Picstatus->image().pixel(1, 1);
    EXPECT_NE(bar, c().Picstatus->backColor().rgb());

    click(c().ImgPlay);
    EXPECT_TRUE(displayTimersOn(window));
    EXPECT_EQ(ui.engine.calls.back(), "start");  // the same clip resumes

    click(c().ImgS);
    EXPECT_EQ(caption(), "Wavelon");
    EXPECT_EQ(lblIndex(), "정지 : Song");
    EXPECT_TRUE(c().LblIndex->toolTip().isEmpty());
    EXPECT_EQ(c().LblReal->text().toStdString(), "00.0Kbps/스테레오");
    EXPECT_TRUE(displayTimersOff(window));
    EXPECT_EQ(c().Picstatus->image().pixel(1, 1), c().Picstatus->backColor().rgb());
}

// With nothing active the status tick stops after showing it; whatever can change a
// status text wakes it for the next tick, and it keeps ticking while a clip is active.
// The progress timer rests once it has shown the empty bar of nothing active.
TEST_F(FrmRealTest, StatusTimer_TicksWhileAClipIsActiveAndOnceAfterEachChange) {
    QTimer& status = window->TmrPlayStatus();
    QTimer& progress = window->playerTimer(PlayerTimer::TmrPlay);
    window->TmrPlayStatus_Timer();
    EXPECT_FALSE(status.isActive());

    addEntries({"a.mp3", "b.mp3"});
    EXPECT_TRUE(status.isActive());
    window->TmrPlayStatus_Timer();
    EXPECT_EQ(c().LblCurrenti->text().toStdString(), "0 /2");
    EXPECT_FALSE(status.isActive());
    ui.volume.setVolume(0.5);
    EXPECT_TRUE(status.isActive());
    window->TmrPlayStatus_Timer();

    click(c().ImgPlay);
    ui.engine.raiseClipOpened();
    EXPECT_TRUE(status.isActive());
    window->TmrPlayStatus_Timer();
    EXPECT_TRUE(status.isActive());
    click(c().ImgPause);
    window->TmrPlayStatus_Timer();
    EXPECT_TRUE(status.isActive()) << "a paused clip is still active";

    click(c().ImgS);
    window->TmrPlayStatus_Timer();
    EXPECT_FALSE(status.isActive());
    // a clip that could not be opened: the bar stays empty and its timer rests
    click(c().ImgN);
    EXPECT_TRUE(progress.isActive());
    ui.engine.state = PlayState::Stopped;
    window->TmrPlay_Timer();
    EXPECT_FALSE(progress.isActive());
    EXPECT_EQ(c().Picstatus->image().pixel(1, 1), c().Picstatus->backColor().rgb());
    click(c().ImgN);
    EXPECT_TRUE(progress.isActive());
}

// A playing clip's tick runs every 100 ms for a second after a change, then only when
// the time is about to show its next second; a change brings the 100 ms back.
TEST_F(FrmRealTest, StatusTimer_WaitsForTheNextSecondWhileAClipPlaysOn) {
    QTimer& status = window->TmrPlayStatus();
    addEntries({"a.mp3"});
    click(c().ImgPlay);
    ui.engine.raiseClipOpened();
    ui.engine.position = 4300;
    for (int tick = 0; tick < 10; ++tick) window->TmrPlayStatus_Timer();
    EXPECT_EQ(status.interval(), 100) << "the first second after the start";
    window->TmrPlayStatus_Timer();
    EXPECT_EQ(status.interval(), 700 + 2);
    EXPECT_EQ(c().LblPTime->text().toStdString(), "00:04");
    ui.engine.position = 5002;
    window->TmrPlayStatus_Timer();
    EXPECT_EQ(status.interval(), 998 + 2);
    EXPECT_EQ(c().LblPTime->text().toStdString(), "00:05");

    ui.volume.setVolume(0.25);
    EXPECT_TRUE(status.isActive());
    EXPECT_LE(status.remainingTime(), 100);
    window->TmrPlayStatus_Timer();
    EXPECT_EQ(status.interval(), 100);

    click(c().ImgPause);
    for (int tick = 0; tick < 11; ++tick) window->TmrPlayStatus_Timer();
    EXPECT_EQ(status.interval(), 1000) << "paused, nothing moves by itself";
    EXPECT_TRUE(status.isActive());
}

TEST_F(FrmRealTest, Pause_WhileStoppedDoesNothing) {
    click(c().ImgPause);
    EXPECT_EQ(lblIndex(), "앨범을 여세요...!!");
    EXPECT_TRUE(ui.engine.calls.empty());
}

TEST_F(FrmRealTest, ToggleImages_SwitchModesAndMuteWithoutPressedLook) {
    click(c().ImgRandom);
    EXPECT_EQ(c().ImgRandom->borderStyle(), 1);
    click(c().ImgRepeat);
    EXPECT_EQ(c().ImgRandom->borderStyle(), 0);
    EXPECT_EQ(c().ImgRepeat->borderStyle(), 1);
    click(c().ImgRepeat);
    EXPECT_EQ(c().ImgRepeat->borderStyle(), 0);

    // a press on a toggle leaves its border alone: the border is its state
    QTest::mousePress(c().ImgMute, Qt::LeftButton, {}, {3, 3});
    EXPECT_EQ(c().ImgMute->borderStyle(), 0);
    QTest::mouseRelease(c().ImgMute, Qt::LeftButton, {}, {3, 3});
    EXPECT_EQ(c().ImgMute->borderStyle(), 1);
    EXPECT_EQ(ui.engine.calls.back(), "setMuted:1");

    ui.engine.raiseMuteChanged(false);  // the engine's own control
    EXPECT_EQ(c().ImgMute->borderStyle(), 0);
}

TEST_F(FrmRealTest, ImageButtons_ShowBorderOnlyWhilePressed) {
    for (ImageControl* image : c().pressImages()) {
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            QTest::mousePress(image, button, {}, {2, 2});
            EXPECT_EQ(image->borderStyle(), 1) << image->objectName().toStdString();
            QTest::mouseRelease(image, button, {}, {2, 2});
            EXPECT_EQ(image->borderStyle(), 0) << image->objectName().toStdString();
            if (ui.context.exiting())
                return;  // ImgExit's left click ends the program; it comes last
        }
    }
}

struct ProgressCase {
    std::int32_t position;
    std::int32_t length;
    std::int32_t percent;
    int barPixels;  // of 223
};

class ProgressTickTest : public FrmRealTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgressTickTest, DrawsNotXorBarOfThePercent) {
    const ProgressCase& p = GetParam();
    ui.engine.state = PlayState::Playing;
    ui.engine.position = p.position;
    ui.engine.length = p.length;
    window->TmrPlay_Timer();
    EXPECT_EQ(window->progressPercent(), p.percent);
    const QImage& image = c().Picstatus->image();
    ASSERT_EQ(image.width(), 223);
    const QRgb bar = qRgb(0x7F, 0x00, 0xFF);  // &H00FF007F&
    const QRgb back = qRgb(0x80, 0xFF, 0xFF);
    for (int y : {0, 13}) {
        if (p.barPixels > 0) {
            EXPECT_EQ(image.pixel(p.barPixels - 1, y), bar);
        }
        if (p.barPixels < 223) {
            EXPECT_EQ(image.pixel(p.barPixels, y), back);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FrmReal, ProgressTickTest,
                         ::testing::Values(ProgressCase{30500, 241000, 13, 29},
                                           ProgressCase{2500, 20000, 12, 27},
                                           ProgressCase{2700, 20000, 14, 31},
                                           ProgressCase{5, 0, 0, 0},
                                           ProgressCase{500000, 200000, 250, 223}));

// While playing the progress timer sleeps until the bar's next step (a frame to a
// second); paused a second; opening, by the clip's length.
TEST_F(FrmRealTest, ProgressTick_WaitsForTheBarsNextStep) {
    struct Case {
        PlayState state;
        std::int32_t position, length;
        int interval;
    };
    const Case cases[] = {
        {PlayState::Playing, 0, 241000, 1000},     {PlayState::Playing, 30500, 60000, 400},
        {PlayState::Playing, 0, 20000, 101},       {PlayState::Playing, 2500, 20000, 33},
        {PlayState::Playing, 241000, 241000, 100}, {PlayState::Paused, 0, 241000, 1000},
        {PlayState::Opening, 0, 241000, 100},      {PlayState::Opening, 0, 0, 33},
    };
    for (const Case& c : cases) {
        ui.engine.state = c.state;
        ui.engine.position = c.position;
        ui.engine.length = c.length;
        window->TmrPlay_Timer();
        EXPECT_EQ(window->playerTimer(PlayerTimer::TmrPlay).interval(), c.interval)
            << int(c.state) << " " << c.position << "/" << c.length;
    }
}

// A seek between two progress ticks moves the bar at the next status tick.
TEST_F(FrmRealTest, StatusTick_DrawsTheBarOfASeekBeforeTheProgressTick) {
    ui.engine.state = PlayState::Playing;
    ui.engine.length = 241000;
    window->playerTimer(PlayerTimer::TmrPlay).start();
    window->TmrPlay_Timer();
    EXPECT_EQ(c().Picstatus->percent(), 0);
    ui.engine.position = 120500;
    window->TmrPlayStatus_Timer();
    EXPECT_EQ(c().Picstatus->percent(), 50);
}

TEST_F(FrmRealTest, ProgressTick_ShortClipBelowPercentDrawsNothing) {
    ui.engine.state = PlayState::Playing;
    ui.engine.position = 30;
    ui.engine.length = 40;  // 75 % of a 40 ms clip: 40 < 75
    window->TmrPlay_Timer();
    EXPECT_EQ(window->progressPercent(), 75);
    EXPECT_EQ(c().Picstatus->image().pixel(0, 0), c().Picstatus->backColor().rgb());
}

TEST_F(FrmRealTest, Picstatus_ClickSeeksToTheLastMousePosition) {
    ui.engine.state = PlayState::Playing;
    struct Case {
        int x;
        std::int32_t length;
        std::string call;
    };
    const Case cases[] = {
        {111, 200000, "seekMs:100000"},          // 49.78 hundredths -> 50
        {222, 2147483647, "seekMs:2147483647"},  // right end of a long clip, no overflow
        {0, 0, "seekMs:0"},                      // no clip
    };
    for (const Case& k : cases) {
        ui.engine.length = k.length;
        QTest::mouseMove(c().Picstatus, {k.x, 5});
        QTest::mouseClick(c().Picstatus, Qt::LeftButton, {}, {k.x, 5});
        EXPECT_EQ(ui.engine.calls.back(), k.call) << k.x;
    }
}

TEST_F(FrmRealTest, Marquee_RotatesLabelCaptionAndTooltipWhilePlaying) {
    addEntries({"a.mp3"});
    ui.engine.title = "가나";
    click(c().ImgPlay);
    ui.engine.raiseClipOpened();
    const std::string line =
        "곡 명 - 가나  [만든이:정보가 없습니다..]  [저작권:정보가 없습니다..]       ";
    // the label starts one character in; "곡" is three bytes
    EXPECT_EQ(lblIndex(), line.substr(3) + line.substr(0, 3));

    window->Timer1_Timer();
    const QString full = QString::fromStdString(line);
    auto rotated = [&](int n) { return (full.mid(n) + full.left(n)).toStdString(); };
    EXPECT_EQ(lblIndex(), rotated(2));
    EXPECT_EQ(caption(), rotated(3));
    EXPECT_EQ(c().LblIndex->toolTip().toStdString(), rotated(4));

    ui.engine.raiseClipClosed();  // the clip ended by itself: the label keeps scrolling
    window->Timer1_Timer();
    EXPECT_EQ(lblIndex(), rotated(5));
    EXPECT_EQ(caption(), "Wavelon(6.2.2)");
}

TEST_F(FrmRealTest, LblIndexClick_TogglesFixedTitleWhileActive) {
    addEntries({"a.mp3", "b.mp3", "c.mp3"});
    ui.playlist.selectEntry(2);
    click(c().ImgPlay);  // starts c.mp3, which has no title
    ui.engine.raiseClipOpened();
    click(c().LblIndex);
    EXPECT_EQ(lblIndex(), "곡 명 - 3. c.mp3");
    EXPECT_FALSE(enabled(window, PlayerTimer::Timer1));
    click(c().LblIndex);
    EXPECT_TRUE(enabled(window, PlayerTimer::Timer1));
    EXPECT_NE(lblIndex(), "곡 명 - 3. c.mp3");

    click(c().ImgS);
    click(c().LblIndex);  // stopped: a click does nothing
    EXPECT_EQ(lblIndex(), "정지 : ");
}

}  // namespace
}  // namespace wavelon::testing
