#include "tests/ui/main/FrmRealFixture.h"

#include "platform/controls/LineControl.h"
#include "skin/SkinSet.h"

#include <QPushButton>

namespace wavelon::testing {
namespace {

TEST_F(FrmRealTest, SkinButtons_ReleaseChoosesSkinAndRepaints) {
    const SkinSet skins;
    struct Case {
        QPoint press;
        QPoint release;
        int skin;
    };
    const Case cases[] = {
        {{5, 136}, {5, 136}, 0},      // left-top corner, inclusive
        {{153, 152}, {300, 300}, 1},  // right-bottom corner of Skin 2, released outside
        {{231, 140}, {100, 60}, 2},   // Skin 3, released elsewhere on the window
        {{79, 140}, {79, 140}, 2},    // between two buttons: nothing pressed
        {{100, 60}, {100, 60}, 2},    // below the title zone, no button
    };
    for (const Case& k : cases) {
        surfaceClick(k.press, k.release);
        EXPECT_EQ(window->Skin(), k.skin) << k.press.x() << "," << k.press.y();
        // the repaint after the release is in the skin now chosen: the bottom-right corner
        EXPECT_EQ(window->canvas().image.pixel(236, 155), skins.picWin(k.skin).pixel(127, 127));
    }
}

TEST_F(FrmRealTest, SkinButtons_PressedFaceShowsUntilRelease) {
    const SkinSet skins;
    const QImage& buttons = skins.picBut(2);
    QTest::mousePress(window, Qt::LeftButton, {}, {20, 140});
    EXPECT_TRUE(window->fpaint().buttonPressed[0]);
    EXPECT_EQ(window->canvas().image.pixel(6, 137), buttons.pixel(1, 18));  // pressed face
    QTest::mouseRelease(window, Qt::LeftButton, {}, {20, 140});
    EXPECT_FALSE(window->fpaint().buttonPressed[0]);
    EXPECT_EQ(window->canvas().image.pixel(5, 136), skins.picBut(0).pixel(0, 0));
}

TEST_F(FrmRealTest, CloseZone_ReleaseEndsTheProgramThroughTheExitSequence) {
    surfaceClick({228, 6}, {150, 60});  // pressed in the zone, released outside it
    EXPECT_EQ(processEnds, 0);
    EXPECT_TRUE(window->isVisible());

    surfaceClick({100, 60}, {230, 13});  // released in the zone, wherever the press was
    EXPECT_EQ(processEnds, 1);
    EXPECT_EQ(ui.engine.calls, std::vector<std::string>{"stop"});
}

TEST_F(FrmRealTest, TitleZone_PressStartsTheDragAndReleaseEndsIt) {
    QTest::mousePress(window, Qt::LeftButton, {}, {40, 12});
    EXPECT_TRUE(window->fpaint().dragActive);
    EXPECT_EQ(window->fpaint().dragOriginX, 40);
    EXPECT_EQ(window->fpaint().dragOriginY, 12);
    QTest::mouseRelease(window, Qt::LeftButton, {}, {40, 12});
    EXPECT_FALSE(window->fpaint().dragActive);
}

TEST_F(FrmRealTest, RightPress_OpensTheCommandMenuThenActsAsAPress) {
    int menus = 0;
    lists->onShowCommandMenu = [&](FrmReal& w) {
        ++menus;
        EXPECT_FALSE(w.fpaint().dragActive);  // the menu comes first
    };
    QTest::mousePress(window, Qt::RightButton, {}, {40, 13});
    EXPECT_EQ(menus, 1);
    EXPECT_TRUE(window->fpaint().dragActive);
    QTest::mouseRelease(window, Qt::RightButton, {}, {40, 13});
    EXPECT_FALSE(window->fpaint().dragActive);

    // a right press on a control is the control's own
    QTest::mousePress(c().LblIndex, Qt::RightButton, {}, {2, 2});
    EXPECT_EQ(menus, 1);
}

TEST_F(FrmRealTest, HoverFrame_FollowsImagesAndHidesOverTheSurface) {
    const HoverLines& lines = c().lines;
    QTest::mouseMove(c().ImgN, {5, 5});
    ASSERT_TRUE(lines.Line1->isVisible());
    EXPECT_EQ(lines.Line1->start(), QPoint(104, 112));
    EXPECT_EQ(lines.Line1->end(), QPoint(124, 112));
    EXPECT_EQ(lines.Line2->end(), QPoint(104, 132));
    EXPECT_EQ(lines.Line3->start(), QPoint(104, 132));
    EXPECT_EQ(lines.Line4->start(), QPoint(124, 112));
    EXPECT_EQ(lines.Line4->end(), QPoint(124, 132));

    QTest::mouseMove(c().ImgAOpen, {5, 5});
    EXPECT_EQ(lines.Line3->end(), QPoint(175, 132));

    QTest::mouseMove(c().LblIndex, {5, 5});  // another control leaves it standing
    EXPECT_TRUE(lines.Line1->isVisible());

    QTest::mouseMove(window, {30, 120});  // the gap between ImgB and ImgS is the surface
    for (LineControl* line : {lines.Line1, lines.Line2, lines.Line3, lines.Line4})
        EXPECT_FALSE(line->isVisible());
}

// The frame the last click leaves goes to the image of a command given elsewhere, so
// the image clicked before no longer looks pressed (Stop while Play's command plays).
TEST_F(FrmRealTest, HoverFrame_GoesToTheImageOfACommandGivenElsewhere) {
    addEntries({"a.mp3", "b.mp3"});
    const HoverLines& lines = c().lines;
    const auto framed = [&lines](const ImageControl* image) {
        const QRect g = image->geometry();
        return lines.Line1->isVisible() && lines.Line1->start() == g.topLeft() &&
               lines.Line4->end() == g.topLeft() + QPoint(g.width(), g.height());
    };
    const auto clickedLast = [&](ImageControl* image) {
        QTest::mouseMove(image, {5, 5});
        click(image);
        ASSERT_TRUE(framed(image));
    };

    const std::pair<Qt::Key, ImageControl*> keys[] = {
        {Qt::Key_X, c().ImgPlay}, {Qt::Key_C, c().ImgPause}, {Qt::Key_B, c().ImgN},
        {Qt::Key_Z, c().ImgB},    {Qt::Key_L, c().ImgAOpen}, {Qt::Key_V, c().ImgS},
    };
    for (const auto& [key, image] : keys) {
        clickedLast(image == c().ImgS ? c().ImgPlay : c().ImgS);
        QTest::keyClick(window, key);
        EXPECT_TRUE(framed(image)) << image->objectName().toStdString();
    }

    using T = TransportCommand;
    const std::pair<T, ImageControl*> commands[] = {
        {T::Play, c().ImgPlay},  {T::Pause, c().ImgPause}, {T::Next, c().ImgN},
        {T::Previous, c().ImgB}, {T::Stop, c().ImgS},
    };
    for (const auto& [command, image] : commands) {
        clickedLast(image == c().ImgS ? c().ImgPlay : c().ImgS);
        ui.context.mainWindow()->showCommandLook(command);
        EXPECT_TRUE(framed(image)) << image->objectName().toStdString();
    }
}

TEST_F(FrmRealTest, ImgMove_PressStoresStartAndMovesGoToTheListWindows) {
    std::vector<std::tuple<int, float, float>> moves;
    lists->onImgMove_MouseMove = [&](FrmReal&, int button, float x, float y) {
        moves.emplace_back(button, x, y);
    };
    QTest::mousePress(c().ImgMove, Qt::LeftButton, {}, {30, 7});
    EXPECT_EQ(window->imgMoveStart().startX(), 30);
    EXPECT_EQ(window->imgMoveStart().startY(), 7);
    EXPECT_FALSE(window->fpaint().dragActive);  // the strip is not the surface
    QTest::mouseMove(c().ImgMove, {35, 8});
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(std::get<1>(moves.back()), 35);
}

}  // namespace
}  // namespace wavelon::testing
