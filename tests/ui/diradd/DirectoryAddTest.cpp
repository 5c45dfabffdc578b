/*
 * Drives the frmdir window from the play list's mnuDir item to the finished add. A test picks a
 * folder in Dir1, clicks imgAll and lets the add queue run, because the click itself does not
 * finish the work. The window then goes away by deferred deletion, so the tests deliver those
 * events before they look for it. The fixture fills a music folder and shows the main window
 * beforehand.
 */
#include "tests/ui/filelist/MusicFolder.h"
#include "tests/ui/playlist/ListWindowsFixture.h"

#include "platform/files/DirListBox.h"
#include "platform/files/FileListBox.h"
#include "ui/diradd/DirectoryAdd.h"

#include <QComboBox>
#include <QPointer>

namespace wavelon::testing {
namespace {

class DirectoryAddTest : public ListWindowsTest {
protected:
    DirectoryAddTest() {
        // song.wma and song.rmm match no pattern of the first file type; .hidden.wav and tune.MID
        // test hidden files and letter case.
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
    // Entries count from 0, so this selects b.mp3, which opening the window must start.
    ui.playlist.selectEntry(1);
    openWindow();
    EXPECT_EQ(ui.engine.path, "/music/b.mp3");
}

TEST_F(DirectoryAddTest, AddsTheSixTypesWithHiddenFilesThenStartsAndCloses) {
    frmdir& window = openWindow();
    window.Dir1().setPathBytes(folder.root());
    // Becomes null when the window is destroyed, whereas the reference must not be used after
    // that.
    QPointer<frmdir> watched(&window);
    window.imgAll_Click();
    waitForAdds();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    std::vector<std::string> names;
    for (int i = 0; i < ui.playlist.count(); ++i) names.push_back(ui.playlist.fileName(i));
    // The hidden file comes first in the list and is therefore the one the engine is given.
    EXPECT_EQ(names, (std::vector<std::string>{".hidden.wav", "song.mp3", "tune.MID", "x.rmi"}));
    EXPECT_EQ(ui.engine.path, folder.path(".hidden.wav").toStdString());
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(ui.windows.existing(WindowId::frmdir), nullptr);
    EXPECT_EQ(fspath::currentDirectory(), folder.root());
}

// The window's own six types come first and are chosen; the second also takes the
// registration window's two further ones and whatever else this machine decodes.
TEST_F(DirectoryAddTest, SecondFileType_AddsEveryTypeThatPlays) {
    // Must be set before the window opens, so that its second file type can include these
    // patterns.
    ui.engine.decodedPatterns = {"*.flac", "*.opus"};
    folder.files({"song.flac", "live.opus", "cover.jpg"});
    frmdir& window = openWindow();
    window.Dir1().setPathBytes(folder.root());
    QComboBox& types = window.Cbotype();
    ASSERT_EQ(types.count(), 2);
    EXPECT_EQ(types.currentIndex(), 0);
    EXPECT_EQ(types.itemText(0), "Wavelon 지원파일(*.mp*;*.wav;*.mid;*.rmi;*.ra;*.rm)");
    // The four are .hidden.wav, song.mp3, tune.MID and x.rmi.
    EXPECT_EQ(window.File1().ListCount(), 4);
    EXPECT_EQ(types.itemText(1),
              "Wavelon 지원파일(*.mp*;*.wma;*.wav;*.ra;*.rm;*.mid;*.rmi;*.rmm;*.flac;*.opus)");
    types.setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
    // test emits it.
    emit types.activated(1);
    EXPECT_EQ(types.toolTip(), types.itemText(1));
    window.imgAll_Click();
    waitForAdds();
    std::vector<std::string> names;
    for (int i = 0; i < ui.playlist.count(); ++i) names.push_back(ui.playlist.fileName(i));
    // cover.jpg stays out, as no pattern of the second type matches it.
    EXPECT_EQ(names, (std::vector<std::string>{".hidden.wav", "live.opus", "song.flac", "song.mp3",
                                               "song.rmm", "song.wma", "tune.MID", "x.rmi"}));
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
    // Makes sure the add is still under way; otherwise clearing the list would interrupt nothing.
    ASSERT_TRUE(addQueue(ui.context).busy());
    playList().menu().item("mnuAD")->trigger();
    // A few rounds of events let the interrupted add wind up and the window close.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui.playlist.count(), 0);
    EXPECT_EQ(ui.windows.existing(WindowId::frmdir), nullptr);
}

}  // namespace
}  // namespace wavelon::testing
