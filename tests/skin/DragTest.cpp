#include "skin/FollowCursor.h"
#include "skin/SkinMouseState.h"
#include "skin/TitleDrag.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace wavelon {
namespace {

CursorReader cursorAt(int x, int y, int* reads = nullptr) {
    return [=] {
        if (reads) ++*reads;
        return QPoint(x, y);
    };
}

TEST(FollowCursor, DoesNothingWithoutADrag) {
    QWidget window;
    window.move(40, 50);
    SkinMouseState state;
    int reads = 0;
    FollowCursor(window, state, cursorAt(500, 300, &reads));
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(window.pos(), QPoint(40, 50));
}

// The pressed point stays under the cursor, off the screen too.
TEST(FollowCursor, KeepsThePressPointUnderTheCursor) {
    const struct {
        QPoint cursor;
        float originX, originY;
        QPoint expected;
    } cases[] = {
        {{500, 300}, 10, 12, {490, 288}}, {{5, 3}, 100, 13, {-95, -10}}, {{0, 0}, 0, 0, {0, 0}}};
    for (const auto& c : cases) {
        QWidget window;
        SkinMouseState state;
        state.dragActive = true;
        state.dragOriginX = c.originX;
        state.dragOriginY = c.originY;
        FollowCursor(window, state, cursorAt(c.cursor.x(), c.cursor.y()));
        EXPECT_EQ(window.pos(), c.expected);
        EXPECT_EQ(state.cursorPos, c.cursor);
    }
}

// Pending events run between reading the cursor and placing the window; a nested run
// there reads a newer position, and the outer run places the window from that one,
// even when those events ended the drag.
TEST(FollowCursor, OuterRunPlacesFromTheNewestReading) {
    for (bool releaseInBetween : {false, true}) {
        QWidget window;
        SkinMouseState state;
        state.dragActive = true;
        state.dragOriginX = 10;
        state.dragOriginY = 5;
        QMetaObject::invokeMethod(
            &window,
            [&] {
                FollowCursor(window, state, cursorAt(700, 400));
                if (releaseInBetween) state.dragActive = false;
            },
            Qt::QueuedConnection);
        FollowCursor(window, state, cursorAt(500, 300));
        EXPECT_EQ(state.cursorPos, QPoint(700, 400));
        EXPECT_EQ(window.pos(), QPoint(690, 395)) << releaseInBetween;
    }
}

// Moves keep arriving while a step lets events run: they leave their readings and
// return, so the steps never nest deeper than one inside another.
TEST(FollowCursor, MovesDuringAStepDoNotNestFurther) {
    QWidget window;
    SkinMouseState state;
    state.dragActive = true;
    int moves = 0, depth = 0, deepest = 0;
    std::function<void()> move = [&] {
        deepest = std::max(deepest, ++depth);
        if (++moves < 50) QMetaObject::invokeMethod(&window, move, Qt::QueuedConnection);
        FollowCursor(window, state, cursorAt(100 + moves, 0));
        --depth;
    };
    move();
    while (moves < 50) QCoreApplication::processEvents();
    EXPECT_EQ(deepest, 2);
    EXPECT_EQ(state.cursorPos, QPoint(150, 0));
    EXPECT_FALSE(state.followingCursor);
}

TEST(TitleDrag, PressKeepsXAndRoundsYHalvesToEven) {
    const struct {
        float x, y;
        int startY;
    } cases[] = {{12.5f, 12.5f, 12}, {3, 13.5f, 14}, {0, -2.5f, -2}, {7.25f, 7.6f, 8}};
    for (const auto& c : cases) {
        TitleDrag drag;
        drag.press(c.x, c.y);
        EXPECT_EQ(drag.startX(), c.x);
        EXPECT_EQ(drag.startY(), c.startY) << c.y;
    }
}

// Positions in twips inside the dragged window: the window moves by the distance from
// the press, with the left button alone only.
TEST(TitleDrag, MovesByTheDistanceWithTheLeftButtonOnly) {
    const struct {
        int buttons;
        QPoint expected;
    } cases[] = {{1, {103, 204}}, {2, {100, 200}}, {3, {100, 200}}, {0, {100, 200}}};
    for (const auto& c : cases) {
        QWidget window;
        window.move(100, 200);
        TitleDrag drag;
        drag.press(30, 45);
        drag.move(window, c.buttons, 75, 105);
        EXPECT_EQ(window.pos(), c.expected) << c.buttons;
    }
}

TEST(TitleDrag, BeforeAnyPressTheStartIsTheOrigin) {
    QWidget window;
    window.move(10, 10);
    const TitleDrag drag;
    drag.move(window, 1, 150, -300);
    EXPECT_EQ(window.pos(), QPoint(20, -10));
}

}  // namespace
}  // namespace wavelon
