/*
 * Checks how the main window and its two list windows move together: docking on show, minimise and
 * restore, and dragging as a group or singly. DockingWindowsTest emits the image controls' signals
 * directly, in place of real mouse input, and the tests compare window positions before and after.
 * Drags on ImgMove can take docked windows along, while the title images move one list window
 * alone. MinimiseRestoreTest reuses the same clicks with a table of starting states.
 */
#include "tests/ui/playlist/ListWindowsFixture.h"

#include "ui/wiring/GroupMove.h"

namespace wavelon::testing {
namespace {

class DockingWindowsTest : public ListWindowsTest {
protected:
    DockingWindowsTest() { main().show(); }

    ImageControl& mainImage(const char* name) {
        auto* control = main().findChild<ImageControl*>(name);
        EXPECT_NE(control, nullptr) << name;
        return *control;
    }

    void clickMainImage(const char* name) { emit mainImage(name).click(); }

    // A press on ImgMove at (px, py) and a move with `button` held to (x, y).
    void dragStrip(float px, float py, float x, float y, int button = 1) {
        // Press and move differ by the drag offset: (10, 5) to (20, 5) means 10 pixels right. The
        // positions are relative to the strip, which travels with the window.
        ImageControl& strip = mainImage("ImgMove");
        emit strip.mouseDown(button, 0, px, py);
        emit strip.mouseMove(button, 0, x, y);
    }

    // Where a docked play list belongs: left edges aligned, its top on the main window's bottom
    // line.
    QPoint below() const { return {main_->x(), main_->y() + main_->height()}; }
    // Uses x() + width(), since QRect::right() would give one pixel less.
    QPoint right() const { return {main_->x() + main_->width(), main_->y()}; }

    FrmReal* main_ = &main();
};

TEST_F(DockingWindowsTest, ListTogglesShowDockedAndHideAgain) {
    clickMainImage("ImgList2");
    EXPECT_TRUE(playList().isVisible());
    EXPECT_EQ(playList().pos(), below());
    // Moved away before hiding, so the last position check proves that showing docks it anew
    // instead of restoring (500, 500).
    playList().move(500, 500);
    clickMainImage("ImgList2");
    EXPECT_FALSE(playList().isVisible());
    clickMainImage("ImgList2");
    EXPECT_EQ(playList().pos(), below());

    clickMainImage("ImgList");
    EXPECT_TRUE(registration().isVisible());
    EXPECT_EQ(registration().pos(), right());
    clickMainImage("ImgList");
    EXPECT_FALSE(registration().isVisible());
}

struct MinimiseCase {
    const char* name;
    bool playListShown;
    bool registrationShown;
    // Expected both as the main window's restoreListWindow flag and as the play list's visibility
    // after restoring.
    bool playListAfter;
};

class MinimiseRestoreTest : public DockingWindowsTest,
                            public ::testing::WithParamInterface<MinimiseCase> {};

TEST_P(MinimiseRestoreTest, OnlyThePlayListComesBack) {
    const MinimiseCase& c = GetParam();
    if (c.playListShown) clickMainImage("ImgList2");
    if (c.registrationShown) clickMainImage("ImgList");
    clickMainImage("ImgMin");
    EXPECT_FALSE(playList().isVisible());
    EXPECT_FALSE(registration().isVisible());
    EXPECT_EQ(main().restoreListWindow, c.playListAfter);

    // The new place makes sure the restored play list docks to where the main window is now, not
    // where it was minimised.
    main().move(40, 30);
    main().tmrForm_Timer();  // still minimised: nothing
    EXPECT_FALSE(playList().isVisible());
    main().setWindowState(Qt::WindowNoState);
    // This tick sees the normal window state, brings the play list back if it is due, and leaves
    // the timer stopped.
    main().tmrForm_Timer();
    EXPECT_EQ(playList().isVisible(), c.playListAfter);
    EXPECT_FALSE(registration().isVisible());
    if (c.playListAfter) {
        EXPECT_EQ(playList().pos(), below());
    }
    EXPECT_FALSE(main().tmrForm().isActive());
}

// With registrationOnly the play list appears although it was hidden before, and the registration
// window stays away. The lambda makes the case name part of the test name, so each must be unique.
INSTANTIATE_TEST_SUITE_P(Cases, MinimiseRestoreTest,
                         ::testing::Values(MinimiseCase{"none", false, false, false},
                                           MinimiseCase{"registrationOnly", false, true, true},
                                           MinimiseCase{"playListOnly", true, false, true},
                                           MinimiseCase{"both", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DockingWindowsTest, DockedListWindowsFollowByTheFullCursorOffset) {
    clickMainImage("ImgList2");
    clickMainImage("ImgList");
    const QPoint m = main().pos(), p = playList().pos(), r = registration().pos();
    // 30 pixels right and 12 down of the press point
    dragStrip(50, 5, 80, 17);
    EXPECT_EQ(main().pos(), m + QPoint(30, 12));
    EXPECT_EQ(playList().pos(), p + QPoint(30, 12));
    EXPECT_EQ(registration().pos(), r + QPoint(30, 12));
    // the pressed point is under the cursor again: the same cursor place moves nothing
    emit mainImage("ImgMove").mouseMove(1, 0, 50, 5);
    EXPECT_EQ(main().pos(), m + QPoint(30, 12));
}

TEST_F(DockingWindowsTest, HiddenRegistrationWindowMovesWithTheDockedPlayList) {
    clickMainImage("ImgList");
    clickMainImage("ImgList");  // shown once, docked, then hidden
    clickMainImage("ImgList2");
    // Taken while the window is hidden. The drag from x = 10 to 0 must still shift it 10 pixels
    // left, because it was docked when it was hidden.
    const QPoint r = registration().pos();
    dragStrip(10, 5, 0, 5);
    EXPECT_EQ(registration().pos(), r - QPoint(10, 0));
}

TEST_F(DockingWindowsTest, UndockedOrHiddenListWindowsStayBehind) {
    clickMainImage("ImgList2");
    // both dragged away by their titles; the play list's top still on the main window's
    // bottom line, but wholly to its right
    playList().move(playList().x() + 300, playList().y());
    registration().move(2000, 1500);
    const QPoint m = main().pos(), p = playList().pos();
    dragStrip(10, 5, 20, 5);
    EXPECT_EQ(main().pos(), m + QPoint(10, 0));
    EXPECT_EQ(playList().pos(), p);

    // docked below again, but both hidden: the main window moves alone
    clickMainImage("ImgList2");
    playList().move(below());
    // Its place is the docked one again, so position cannot be what keeps it from following.
    const QPoint hidden = playList().pos();
    dragStrip(10, 5, 20, 5);
    EXPECT_EQ(playList().pos(), hidden);
}

TEST_F(DockingWindowsTest, AnyButtonButTheLeftAloneMovesNothing) {
    clickMainImage("ImgList2");
    const QPoint m = main().pos(), p = playList().pos();
    dragStrip(10, 5, 40, 20, 2);
    // 3 is 1 + 2, left and right held together; checking just the left bit would let this drag
    // through.
    dragStrip(10, 5, 40, 20, 3);
    EXPECT_EQ(main().pos(), m);
    EXPECT_EQ(playList().pos(), p);
}

TEST_F(DockingWindowsTest, TitleImageDragsMoveOneListWindowByTheOffsetInTwips) {
    clickMainImage("ImgList2");
    clickMainImage("ImgList");
    const QPoint m = main().pos(), p = playList().pos(), r = registration().pos();
    auto* title = playList().findChild<ImageControl*>("Image1");
    // Stops the test if the image is missing, before the emits below use the pointer.
    ASSERT_NE(title, nullptr);
    // Twips are 15 to the pixel: (600 - 300) / 15 = 20 and (0 - 60) / 15 = -4.
    emit title->mouseDown(1, 0, 300, 60);
    emit title->mouseMove(1, 0, 600, 0);  // 20 pixels right, 4 up
    EXPECT_EQ(playList().pos(), p + QPoint(20, -4));
    emit title->mouseMove(2, 0, 900, 0);  // the right button drags nothing
    EXPECT_EQ(playList().pos(), p + QPoint(20, -4));
    EXPECT_EQ(main().pos(), m);
    EXPECT_EQ(registration().pos(), r);

    auto* registrationTitle = registration().findChild<ImageControl*>("Image1");
    ASSERT_NE(registrationTitle, nullptr);
    emit registrationTitle->mouseDown(1, 0, 150, 150);
    // (0 - 150) / 15 = -10 across and (300 - 150) / 15 = 10 down.
    emit registrationTitle->mouseMove(1, 0, 0, 300);
    EXPECT_EQ(registration().pos(), r + QPoint(-10, 10));
}

}  // namespace
}  // namespace wavelon::testing
