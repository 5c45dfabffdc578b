/*
 * Drops files on the main window and on both play lists and checks that they all end up in one
 * numbered list. dropOn plays the part of a drag by sending an enter event and then the drop. The
 * test starts with the main window alone, so the first drop has to bring the list windows into
 * being, and the later drops go to those windows. The event loop has to run between a drop and the
 * reading of the lists.
 */
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include "app/DesktopIntegration.h"
#include "tests/platform/TempTree.h"
#include "tests/ui/support/UiTestContext.h"
#include "ui/common/PlaylistListView.h"
#include "ui/filelist/frmlist.h"
#include "ui/main/FrmReal.h"
#include "ui/playlist/frmlist2.h"
#include "ui/wiring/ListWindows.h"

namespace wavelon {
namespace {

void dropOn(QWidget& receiver, const QByteArray& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QFile::decodeName(path))});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&receiver, &enter);
    // A drop only makes sense after an accepted enter. The assertion leaves this helper alone; the
    // calling test goes on.
    ASSERT_TRUE(enter.isAccepted()) << receiver.objectName().toStdString();
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&receiver, &drop);
}

TEST(WiredDrops, MainWindowAndBothPlayLists_TakeDrops_ListWindowsMadeFirst) {
    test::TempTree tree;
    tree.dir("album");
    tree.files({"album/2.mp3", "album/1.mp3", "single.wav", "other.mp3"});
    testing::UiTestContext ui;
    FrmReal::registerWindow(ui.context, [] {});
    registerListWindows(ui.context);
    // No connection of this name was ever opened, so the object is not connected and the media
    // controls stay unregistered.
    DesktopIntegration desktop(ui.context, QDBusConnection(QStringLiteral("no bus in tests")));
    EXPECT_FALSE(desktop.mediaControls().isRegistered());
    FrmReal& main = ui.windows.get<FrmReal>();
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    // Makes sure the drop below is what creates the list window.
    ASSERT_EQ(ui.windows.existing(WindowId::frmlist2), nullptr);

    const auto settle = [&] { QTest::qWait(50); };
    dropOn(*main.controls().LblIndex, tree.path("album"));
    settle();
    auto* list2 = ui.windows.find<frmlist2>();
    ASSERT_NE(list2, nullptr);
    ASSERT_NE(ui.windows.existing(WindowId::frmlist), nullptr);
    EXPECT_EQ(list2->list1().ListCount(), 2);

    list2->show();
    dropOn(*list2->list1().viewport(), tree.path("single.wav"));
    frmlist& registration = ui.windows.get<frmlist>();
    registration.show();
    dropOn(*registration.ListInfo().viewport(), tree.path("other.mp3"));
    settle();
    QStringList rows;
    for (int i = 0; i < registration.ListInfo().ListCount(); ++i)
        rows << registration.ListInfo().List(i);
    // The folder's files come sorted by name, although 2.mp3 was named first above, and the single
    // files follow in the order of their drops.
    EXPECT_EQ(rows, (QStringList{"1. 1.mp3", "2. 2.mp3", "3. single.wav", "4. other.mp3"}));
}

}  // namespace
}  // namespace wavelon
