/*
 * Drives the menu item that opens and closes the Down window. A call to mnuexitClicked shows or
 * hides the window and sets the item's caption, and the tests compare caption, visibility and
 * position along the way. Closing by the window's own image leaves the caption alone, so caption
 * and visibility can differ.
 */
#include "tests/ui/shutdown/ToolFixture.h"

#include "platform/controls/ImageControl.h"
#include "ui/shutdown/Down.h"
#include "ui/shutdown/ShutdownTexts.h"
#include "ui/shutdown/ShutdownWindows.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

namespace wavelon::testing::tool_windows {
namespace {

using namespace shutdown_texts;

class ShutdownMenuTest : public ToolFixture {
protected:
    QString caption() const { return mnuexit.text(); }
    QAction mnuexit{QString::fromUtf8(kMenuOpen)};
};

TEST_F(ShutdownMenuTest, Opening_HidesFileWindowPlacesDownBesideMainAndRenamesItem) {
    window(WindowId::frmlist).show();
    mnuexitClicked(context, mnuexit);

    Down& down = windows.get<Down>();
    EXPECT_TRUE(down.isVisible());
    // The fixture puts the main window at (100, 80) with width 237, so its right edge gives x =
    // 337.
    EXPECT_EQ(down.pos(), QPoint(100 + 237, 80));
    EXPECT_FALSE(shown(WindowId::frmlist));
    EXPECT_EQ(caption(), QString::fromUtf8(kMenuClose));

    mnuexitClicked(context, mnuexit);
    EXPECT_FALSE(down.isVisible());
    EXPECT_EQ(caption(), QString::fromUtf8(kMenuOpen));
}

TEST_F(ShutdownMenuTest, ClosedByImgExit_KeepsCaptionAndNextChoiceShowsItAgain) {
    mnuexitClicked(context, mnuexit);
    Down& down = windows.get<Down>();
    down.TxtH->setText(QStringLiteral("03"));
    QTest::mouseClick(down.ImgExit, Qt::LeftButton);
    EXPECT_FALSE(down.isVisible());
    EXPECT_EQ(caption(), QString::fromUtf8(kMenuClose));

    // Moving the main window while Down is hidden shows that the place is worked out again on
    // showing: 300 + 237 = 537.
    window(WindowId::FrmReal).move(300, 40);
    mnuexitClicked(context, mnuexit);
    EXPECT_TRUE(down.isVisible());
    EXPECT_EQ(down.pos(), QPoint(300 + 237, 40));
    EXPECT_EQ(caption(), QString::fromUtf8(kMenuClose));
    // the same window, with the user's values
    EXPECT_EQ(down.TxtH->text(), QStringLiteral("03"));
}

}  // namespace
}  // namespace wavelon::testing::tool_windows
