/*
 * Drives the file registration window over a scratch folder of real files and checks what it lists
 * and what reaches the play list. The fixture fills the folder, points the window's directory box
 * at it, and each test then acts on the file list, the type box or the image buttons. Adds are
 * queued rather than done at once, so a test that counts play list entries calls waitForAdds()
 * first. Two tests at the end cover pointer feedback, the pressed border of image buttons and the
 * main window's hover frame.
 */
#include "tests/ui/filelist/MusicFolder.h"
#include "tests/ui/playlist/ListWindowsFixture.h"

#include "platform/controls/LineControl.h"
#include "platform/files/DirListBox.h"
#include "platform/files/FileListBox.h"
#include "skin/HoverFrame.h"

#include <QComboBox>
#include <QMouseEvent>

namespace wavelon::testing {
namespace {

// Bytes that form no valid UTF-8, so the shown name carries replacement marks and cannot be turned
// back into the file name. Tests compare the shown text with fromUtf8() and the path with these
// raw bytes.
const QByteArray kNotUtf8("caf\xe9 \xff.mp3");

// Ten files go into the folder: eight match the listed types, f.ogg matches only a pattern the
// engine adds, and .hidden.mp3 must stay out under either type. The engine's patterns are set
// ahead of the fixture's first registration() call, so the type box can offer them as a second
// item.
class FileRegistrationTest : public ListWindowsTest {
protected:
    FileRegistrationTest() {
        ui.engine.decodedPatterns = {"*.flac", "*.ogg"};
        folder.files({"b.mp3", "A.MP3", "c.wma", "d.rmm", "e.wav", "f.ogg", ".hidden.mp3",
                      "g.mp3.txt", "노래.mp3", kNotUtf8});
        folder.dir("sub");
        registration().Dir().setPathBytes(folder.root());
    }

    // Gives the texts as shown, in list order, not the bytes on disk.
    QStringList listed() {
        QStringList names;
        FileListBox& files = registration().Filelist();
        for (int i = 0; i < files.ListCount(); ++i) names << files.List(i);
        return names;
    }

    // Uses EXPECT_NE because gtest's ASSERT macros can return only from void functions. The name
    // must therefore belong to an ImageControl of this window, as the pointer is dereferenced
    // either way.
    ImageControl& image(const char* name) {
        auto* control = registration().findChild<ImageControl*>(name);
        EXPECT_NE(control, nullptr) << name;
        return *control;
    }

    // Built before the constructor body that fills it and destroyed before the base's members, so
    // the files go and the current directory is restored while the base fixture still exists.
    MusicFolder folder;
};

TEST_F(FileRegistrationTest, ListsTheEightTypesButNoHiddenFiles_ASecondTypeAddsWhatElsePlays) {
    QComboBox& types = registration().Cbotype();
    ASSERT_EQ(types.count(), 2);
    EXPECT_EQ(types.currentIndex(), 0);
    EXPECT_EQ(types.itemText(0),
              "Wavelon "
              "지원파일(*.mp*;*.wma;*.wav;*.ra;*.rm;*.mid;*.rmi;*.rmm)|*.mp*;*.wav;*.ra;*.rm;*.mid;"
              "*.rmi;*.rmm");
    const QString eightTypes = "Wavelon 지원파일(*.mp*;*.wma;*.wav;*.ra;*.rm;*.mid;*.rmi;*.rmm)";
    EXPECT_EQ(types.toolTip(), eightTypes);
    // The order ignores case, A.MP3 before b.mp3, and so does the matching. g.mp3.txt belongs here
    // because *.mp* accepts anything after ".mp". c.wma is listed although *.wma stands only in
    // the parentheses, not after the bar.
    const QStringList eightListed{"A.MP3", "b.mp3", "c.wma",     QString::fromUtf8(kNotUtf8),
                                  "d.rmm", "e.wav", "g.mp3.txt", "노래.mp3"};
    EXPECT_EQ(listed(), eightListed);

    const QString everyType =
        "Wavelon 지원파일(*.mp*;*.wma;*.wav;*.ra;*.rm;*.mid;*.rmi;*.rmm;*.flac;*.ogg)";
    EXPECT_EQ(types.itemText(1), everyType);
    // setCurrentIndex() alone does not emit activated(), which Qt keeps for a user's choice, so
    // the test emits it to have the new type applied.
    types.setCurrentIndex(1);
    emit types.activated(1);
    EXPECT_EQ(types.toolTip(), everyType);
    EXPECT_EQ(listed(), (QStringList{"A.MP3", "b.mp3", "c.wma", QString::fromUtf8(kNotUtf8),
                                     "d.rmm", "e.wav", "f.ogg", "g.mp3.txt", "노래.mp3"}));
    emit image("ImgAll").click();
    waitForAdds();
    // Eight files of the first type plus f.ogg: add-all follows the type now chosen.
    EXPECT_EQ(ui.playlist.count(), 9);

    types.setCurrentIndex(0);
    emit types.activated(0);
    EXPECT_EQ(types.toolTip(), eightTypes);
    EXPECT_EQ(listed(), eightListed);
}

// An engine that decodes nothing beyond the listed types: the box keeps its one item.
TEST_F(ListWindowsTest, FileTypeBox_HoldsOneItem_WhenNothingElsePlays) {
    EXPECT_EQ(registration().Cbotype().count(), 1);
}

TEST_F(FileRegistrationTest, AddAllAddsEveryListedFileInOrder) {
    emit image("ImgAll").click();
    waitForAdds();
    ASSERT_EQ(ui.playlist.count(), 8);
    EXPECT_EQ(ui.playlist.displayText(0), "1. A.MP3");
    EXPECT_EQ(ui.playlist.directory(0), folder.root().toStdString());
    // Row 3 is the name that is not UTF-8; its path must hold the raw bytes, not the replacement
    // marks shown in the list.
    EXPECT_EQ(ui.playlist.fullPath(3), folder.path(kNotUtf8).toStdString());
    EXPECT_EQ(playList().list1().List(7), "8. 노래.mp3");
    // the bytes reach the engine as the file system holds them
    ui.playlist.selectEntry(3);
    main().ImgPlay_Click();
    EXPECT_EQ(ui.engine.path, folder.path(kNotUtf8).toStdString());
}

TEST_F(FileRegistrationTest, AddSelectedAndDoubleClickTakeOnlySelectedRows) {
    FileListBox& files = registration().Filelist();
    // With no row selected the button adds nothing, rather than falling back to the whole list.
    emit image("ImgOne").click();
    waitForAdds();
    EXPECT_EQ(ui.playlist.count(), 0);

    // Selected in reverse on purpose: row 5 (e.wav) before row 1 (b.mp3). The entries still arrive
    // in list order.
    files.setSelected(5, true);
    files.setSelected(1, true);
    emit image("ImgOne").click();
    waitForAdds();
    ASSERT_EQ(ui.playlist.count(), 2);
    EXPECT_EQ(ui.playlist.fileName(0), "b.mp3");
    EXPECT_EQ(ui.playlist.fileName(1), "e.wav");

    registration().show();
    // Drops rows 1 and 5, so the double click can add only the row under the pointer and the count
    // goes from 2 to 3.
    files.clearSelection();
    const QPoint onRow = files.visualRect(files.model()->index(0, 0)).center();
    QTest::mouseClick(files.viewport(), Qt::LeftButton, {}, onRow);
    QTest::mouseDClick(files.viewport(), Qt::LeftButton, {}, onRow);
    waitForAdds();
    ASSERT_EQ(ui.playlist.count(), 3);
    EXPECT_EQ(ui.playlist.displayText(2), "3. A.MP3");
    // the click made the file's directory the current one
    EXPECT_EQ(fspath::currentDirectory(), folder.root());
}

TEST_F(FileRegistrationTest, ClearingBeforeAnAddHasRunDropsTheRest) {
    emit image("ImgAll").click();
    ASSERT_TRUE(addQueue(ui.context).busy());  // the entries come on the next turns
    emit image("ImgAllDel").click();
    waitForAdds();
    EXPECT_EQ(ui.playlist.count(), 0);
    EXPECT_EQ(ui.beeper.beeps, 1);
    // A second add after the clear shows that the queue still works and that numbering starts
    // again at 1.
    emit image("ImgAll").click();
    waitForAdds();
    EXPECT_EQ(playList().list1().List(0), "1. A.MP3");
}

TEST_F(FileRegistrationTest, DirectoryChangeShowsItsFilesWithThePatternKept) {
    // The constructor already made "sub"; files() creates no directories and passes over a name it
    // cannot open. The files must exist before the directory change that lists them.
    folder.files({"sub/x.mid", "sub/y.txt"});
    registration().Dir().setPathBytes(folder.path("sub"));
    EXPECT_EQ(listed(), QStringList{"x.mid"});
}

TEST_F(FileRegistrationTest, FileRowToolTipShowsTheName) {
    registration().show();
    FileListBox& files = registration().Filelist();
    const QPoint onRow = files.visualRect(files.model()->index(2, 0)).center();
    QMouseEvent move(QEvent::MouseMove, onRow, files.viewport()->mapToGlobal(onRow), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // sendEvent() delivers before it returns, so the tooltip can be read on the next line. Row 2
    // is c.wma.
    QApplication::sendEvent(files.viewport(), &move);
    EXPECT_EQ(files.toolTip(), "c.wma");
}

TEST_F(FileRegistrationTest, ImageButtonsShowABorderWhilePressedByAnyButton) {
    main().show();
    playList().menu().item("mnuDir")->trigger();
    // existing() is used so that the window has to come from the menu item just triggered, not
    // from this lookup.
    QWidget* directoryAdd = ui.windows.existing(WindowId::frmdir);
    ASSERT_NE(directoryAdd, nullptr);
    // findChild() matches case exactly: the registration window has "ImgAll", the directory window
    // "imgAll".
    const std::vector<std::pair<QWidget*, const char*>> images{
        {&registration(), "ImgOne"},       {&registration(), "ImgAll"},
        {&registration(), "ImgOneDel"},    {&registration(), "ImgAllDel"},
        {&registration(), "ImgAlbumOpen"}, {&registration(), "ImgAlbumSave"},
        {directoryAdd, "imgAll"},          {directoryAdd, "imgExit"}};
    for (const auto& [window, name] : images) {
        auto* image = window->findChild<ImageControl*>(name);
        ASSERT_NE(image, nullptr) << name;
        emit image->mouseDown(2, 0, 1, 1);
        EXPECT_EQ(image->borderStyle(), 1) << name;
        emit image->mouseUp(2, 0, 1, 1);
        EXPECT_EQ(image->borderStyle(), 0) << name;
    }
}

TEST_F(FileRegistrationTest, MovingOverTheSurfaceHidesTheMainWindowsHoverFrame) {
    // A child counts as visible only while its window is shown. Without this the final checks
    // would pass even if nothing hid the lines.
    main().show();
    registration().show();
    const HoverLines& lines = main().controls().lines;
    Show3DFrame(lines, 112, 8, 20, 20);
    ASSERT_TRUE(lines.Line1->isVisible());
    const QPoint free(302, 300);  // right of the bottom backdrop, on no control
    // The point must lie on no child, or the move would belong to that control instead of the
    // window's surface.
    ASSERT_EQ(registration().childAt(free), nullptr);
    QMouseEvent move(QEvent::MouseMove, free, registration().mapToGlobal(free), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&registration(), &move);
    for (LineControl* line : {lines.Line1, lines.Line2, lines.Line3, lines.Line4})
        EXPECT_FALSE(line->isVisible());
}

}  // namespace
}  // namespace wavelon::testing
