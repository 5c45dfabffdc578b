/*
 * Checks that a control shows its tooltip even when another window is the active one. Each case
 * shows two windows, activates one and rests the cursor on a control of the other, then waits for
 * Qt's tooltip and compares its text with the control's own.
 */
#include "tests/ui/playlist/ListWindowsFixture.h"

#include <QToolTip>

namespace wavelon::testing {
namespace {

class InactiveWindowToolTipTest : public ListWindowsTest {
protected:
    // Shows `hovered` and `active`, makes `active` the active window and rests the
    // cursor on the control `name` of `hovered`.
    QWidget& hoverInactive(QWidget& hovered, QWidget& active, const char* name) {
        hovered.show();
        active.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&hovered));
        // Activated after both are shown, as showing a window may itself make it active.
        active.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&active));
        EXPECT_FALSE(hovered.isActiveWindow());
        auto* control = hovered.findChild<QWidget*>(name);
        EXPECT_NE(control, nullptr) << name;
        QTest::mouseMove(control, control->rect().center());
        return *control;
    }

    // The tooltip belongs to the whole application, so one left up would carry over into the next
    // test.
    void TearDown() override { QToolTip::hideText(); }
};

TEST_F(InactiveWindowToolTipTest, AControlOfAnInactiveWindowShowsItsToolTip) {
    struct Case {
        std::function<QWidget&()> hovered;
        std::function<QWidget&()> active;
        const char* control;
    };
    const Case cases[] = {
        {[this]() -> QWidget& { return main(); }, [this]() -> QWidget& { return registration(); },
         "ImgPlay"},
        {[this]() -> QWidget& { return registration(); }, [this]() -> QWidget& { return main(); },
         "ImgAlbumSave"},
    };
    for (const Case& c : cases) {
        QWidget& control = hoverInactive(c.hovered(), c.active(), c.control);
        ASSERT_FALSE(control.toolTip().isEmpty()) << c.control;
        EXPECT_TRUE(QTest::qWaitFor([&] { return QToolTip::isVisible(); }, 5000)) << c.control;
        EXPECT_EQ(QToolTip::text(), control.toolTip()) << c.control;
        // Hidden so that the next case waits for its own tip and is not satisfied by this one.
        QToolTip::hideText();
    }
}

}  // namespace
}  // namespace wavelon::testing
