/*
 * Opens the directory window from the playlist's menu, lets it add a folder of music files and
 * checks what ends up in the list, in the engine and among the open windows. The add runs on
 * through the event loop after the click, so the tests wait for the queue and then flush deferred
 * deletes before they look for the window.
 */
#include "tests/ui/filelist/MusicFolder.h"
#include "tests/ui/playlist/ListWindowsFixture.h"

#include "platform/files/DirListBox.h"
#include "platform/files/FileListBox.h"
#include "ui/diradd/DirectoryAdd.h"

#include <QPointer>

namespace wavelon::testing {
namespace {

class DirectoryAddTest : public ListWindowsTest {
protected:
    DirectoryAddTest() {
        // Four of these are expected in the list. The .wma and .rmm files must be left out, while
        // the hidden file and the upper-case suffix must not be.
        folder.files({"song.mp3", "song.wma", "song.rmm", ".hidden.wav", "tune.MID", "x.rmi"});
        main().show();
    }

    frmdir& openWindow() {
        playList().menu().item("mnuDir")->trigger();
        auto* window = ui.windows.find<frmdir>();
        EXPECT_NE(window, nullptr);
        return *window;
    }

    MusicFolder folder;
};

TEST_F(DirectoryAddTest, OpensDockedRightInPlaceOfTheFileRegistrationWindow) {
    registration().show();
    frmdir& window = openWindow();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(registration().isVisible());
    EXPECT_EQ(window.pos(), QPoint(main().x() + main().width(), main().y()));
    EXPECT_EQ(window.size(), QSize(257, 248));
}

TEST_F(DirectoryAddTest, OpeningStartsTheListAtOnce) {
    addEntries({"a.mp3", "b.mp3"});
    // Entries count from 0, so this selects b.mp3.
    ui.playlist.selectEntry(1);
    openWindow();
    EXPECT_EQ(ui.engine.path, "/music/b.mp3");
}

TEST_F(DirectoryAddTest, AddsTheSixTypesWithHiddenFilesThenStartsAndCloses) {
    frmdir& window = openWindow();
    window.Dir1().setPathBytes(folder.root());
    // Becomes null when the window is destroyed, so it can be tested where the plain reference
    // would dangle.
    QPointer<frmdir> watched(&window);
    window.imgAll_Click();
    waitForAdds();
    // Carries out pending deleteLater calls now, without waiting for a return to an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    std::vector<std::string> names;
    for (int i = 0; i < ui.playlist.count(); ++i) names.push_back(ui.playlist.fileName(i));
    EXPECT_EQ(names, (std::vector<std::string>{".hidden.wav", "song.mp3", "tune.MID", "x.rmi"}));
    // The first added entry is the one that starts, here the hidden file, since it sorts first.
    EXPECT_EQ(ui.engine.path, folder.path(".hidden.wav").toStdString());
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(ui.windows.existing(WindowId::frmdir), nullptr);
    EXPECT_EQ(fspath::currentDirectory(), folder.root());
}

TEST_F(DirectoryAddTest, AnEmptyDirectoryStillClosesAndAFreshWindowOpensNext) {
    folder.dir("empty");
    frmdir& window = openWindow();
    window.Dir1().setPathBytes(folder.path("empty"));
    window.imgAll_Click();
    waitForAdds();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui.windows.existing(WindowId::frmdir), nullptr);
    EXPECT_EQ(ui.playlist.count(), 0);
    // the next opening starts where the add left the current directory
    EXPECT_EQ(openWindow().File1().pathBytes(), folder.path("empty"));
}

TEST_F(DirectoryAddTest, ClearingTheListDuringTheAddStillClosesTheWindow) {
    frmdir& window = openWindow();
    window.Dir1().setPathBytes(folder.root());
    window.imgAll_Click();
    // The add must still be under way, otherwise clearing the list would not interrupt anything.
    ASSERT_TRUE(addQueue(ui.context).busy());
    playList().menu().item("mnuAD")->trigger();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui.playlist.count(), 0);
    EXPECT_EQ(ui.windows.existing(WindowId::frmdir), nullptr);
}

}  // namespace
}  // namespace wavelon::testing
