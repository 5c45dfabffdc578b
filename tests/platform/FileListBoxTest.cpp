/*
 * Runs the file list on a real scratch folder and checks which names it lists and in what order,
 * how it keeps names that are not UTF-8, and which events mouse and keyboard raise. SetUp() fills
 * the folder with names that match, names that do not, and things that match by name but are no
 * regular files. The tests then change the pattern, the path or the selection and read the rows
 * back through List(), nameBytes() and Selected(). Tests that click show the widget first, since
 * positions come from its laid-out rows.
 */
#include "platform/files/FileListBox.h"

#include "platform/files/FsPath.h"
#include "tests/platform/TempTree.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace wavelon {
namespace {

using test::TempTree;

const QString kRegistrationPattern =
    QStringLiteral("*.mp*;*.wma;*.wav;*.ra;*.rm;*.mid;*.rmi;*.rmm");
// Lacks *.wma and *.rmm, so c.wma and d.rmm are the files that tell the two patterns apart.
const QString kDirectoryAddPattern = QStringLiteral("*.mp*;*.wav;*.mid;*.rmi;*.ra;*.rm");
const QByteArray kNotUtf8 = QByteArray("caf\xe9 \xff.mp3");  // Latin-1 é and a stray byte

QStringList rows(const FileListBox& list) {
    QStringList names;
    for (int i = 0; i < list.ListCount(); ++i) names << list.List(i);
    return names;
}

class FileListBoxTest : public ::testing::Test {
protected:
    // Done here and not in a constructor because ASSERT_TRUE returns from the function on failure,
    // which a constructor does not allow.
    void SetUp() override {
        tree.files({"b.mp3", "A.MP3", "c.wma", "d.rmm", "e.txt", "f.WAV", "g.mid", ".h.mp3",
                    "노래.mp3", "가요.wav", kNotUtf8});
        // folder.mp3, pipe.mp3 and dangling.mp3 match the pattern by name but must stay out of the
        // list. link.mp3 leads to a regular file and must be in it.
        tree.dir("folder.mp3");
        tree.fifo("pipe.mp3");
        tree.symlink(tree.path("b.mp3"), "link.mp3");
        tree.symlink(tree.path("gone.mp3"), "dangling.mp3");
        list.setPattern(kRegistrationPattern);
        ASSERT_TRUE(list.setPathBytes(tree.root()));
    }

    TempTree tree;
    FileListBox list;
};

TEST_F(FileListBoxTest, RegistrationPatternListsRegularMatchingFilesSortedIgnoringCase) {
    // Names are compared without case, so A.MP3 comes before b.mp3. c.wma comes before the caf
    // name because "." sorts before "a", and 가요 before 노래 by code point. The hidden .h.mp3 and the
    // unmatched e.txt are missing.
    EXPECT_EQ(rows(list),
              (QStringList{"A.MP3", "b.mp3", "c.wma", QString::fromUtf8(kNotUtf8), "d.rmm", "f.WAV",
                           "g.mid", "link.mp3", QString::fromUtf8("가요.wav"),
                           QString::fromUtf8("노래.mp3")}));
}

TEST_F(FileListBoxTest, DirectoryAddPatternLeavesOutWmaAndRmmButListsHiddenFiles) {
    // Hidden files have to be asked for; .h.mp3 then leads the list because "." sorts before the
    // letters.
    list.setListsHiddenFiles(true);
    list.setPattern(kDirectoryAddPattern);
    EXPECT_EQ(rows(list), (QStringList{".h.mp3", "A.MP3", "b.mp3", QString::fromUtf8(kNotUtf8),
                                       "f.WAV", "g.mid", "link.mp3", QString::fromUtf8("가요.wav"),
                                       QString::fromUtf8("노래.mp3")}));
}

TEST_F(FileListBoxTest, NameThatIsNotUtf8KeepsItsBytesAndOpensItsFile) {
    // The shown text has replacement characters for the bad bytes, so it serves to find the row
    // but not to name the file.
    const int row = int(rows(list).indexOf(QString::fromUtf8(kNotUtf8)));
    ASSERT_GE(row, 0);
    EXPECT_EQ(list.nameBytes(row), kNotUtf8);
    const QByteArray full = fspath::join(list.pathBytes(), list.nameBytes(row));
    // Opening the file proves that the joined bytes name what is really on disk, which comparing
    // strings would not.
    const int fd = ::open(full.constData(), O_RDONLY);
    EXPECT_GE(fd, 0);
    if (fd >= 0) ::close(fd);
}

TEST_F(FileListBoxTest, KoreanNamesRoundTripAsUtf8) {
    const int row = int(rows(list).indexOf(QString::fromUtf8("노래.mp3")));
    ASSERT_GE(row, 0);
    EXPECT_EQ(list.nameBytes(row), QByteArray("노래.mp3"));
}

TEST_F(FileListBoxTest, UnreadablePathKeepsTheListAsItWas) {
    // A failed change of path must not leave an emptied or half-filled list behind.
    const QStringList before = rows(list);
    EXPECT_FALSE(list.setPathBytes(tree.path("missing")));
    EXPECT_EQ(list.pathBytes(), tree.root());
    EXPECT_EQ(rows(list), before);
}

TEST_F(FileListBoxTest, OutOfRangeRowsAreEmptyAndUnselected) {
    EXPECT_EQ(list.List(-1), QString());
    // ListCount() is the first index past the end, so it has to be refused just like -1.
    EXPECT_EQ(list.List(list.ListCount()), QString());
    EXPECT_FALSE(list.Selected(list.ListCount()));
    list.setSelected(99, true);  // no effect, no crash
}

TEST_F(FileListBoxTest, ExtendedSelectionWithShiftAndControl) {
    list.resize(300, 400);
    list.show();
    // visualRect() answers in viewport coordinates, so the click must go to the viewport and not
    // to the list widget.
    const auto click = [&](int row, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers,
                          list.visualRect(list.model()->index(row, 0)).center());
    };
    // The plain click selects row 1 and makes it the anchor, Shift extends from there to 3, and
    // Control adds 6 without dropping the rest: 1, 2, 3, 6.
    click(1, Qt::NoModifier);
    click(3, Qt::ShiftModifier);
    click(6, Qt::ControlModifier);
    std::vector<int> selected;
    for (int i = 0; i < list.ListCount(); ++i) {
        if (list.Selected(i)) selected.push_back(i);
    }
    EXPECT_EQ(selected, (std::vector<int>{1, 2, 3, 6}));
}

TEST_F(FileListBoxTest, ClickThenDblClickOnARow) {
    list.resize(300, 400);
    list.show();
    QStringList events;
    QObject::connect(&list, &FileListBox::Click, [&] { events << "Click"; });
    QObject::connect(&list, &FileListBox::DblClick, [&] { events << "DblClick"; });
    const QPoint onRow2 = list.visualRect(list.model()->index(2, 0)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, onRow2);
    // mouseDClick() sends presses and releases of its own as well, so the number of Clicks is left
    // open and the first and last events are checked.
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, onRow2);
    EXPECT_EQ(events.first(), "Click");
    EXPECT_EQ(events.last(), "DblClick");
    EXPECT_TRUE(list.Selected(2));
}

TEST_F(FileListBoxTest, KeyboardMoveRaisesClick) {
    list.resize(300, 400);
    list.show();
    list.setFocus();
    // Row 0 is made current before the spy exists, so the one Click counted belongs to the Down
    // key.
    list.setCurrentIndex(list.model()->index(0, 0));
    QSignalSpy clicks(&list, &FileListBox::Click);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(list.Selected(1));
}

TEST_F(FileListBoxTest, MouseMoveReportsButtonsAndViewportPosition) {
    list.resize(300, 400);
    list.show();
    QSignalSpy moves(&list, &FileListBox::MouseMove);
    // sent directly: QTest's mouseMove carries whatever buttons earlier tests left held
    const auto move = [&](QPoint at, Qt::MouseButtons held) {
        // A move is caused by no button, hence NoButton first; the buttons held down go in the
        // argument after it.
        QMouseEvent event(QEvent::MouseMove, at, list.viewport()->mapToGlobal(at), Qt::NoButton,
                          held, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &event);
    };
    move(QPoint(20, 7), Qt::NoButton);
    move(QPoint(21, 9), Qt::LeftButton | Qt::RightButton);
    // Must stop the test on failure, since the lines below index both recorded moves.
    ASSERT_EQ(moves.count(), 2);
    EXPECT_EQ(moves[0].at(0).value<Qt::MouseButtons>(), Qt::NoButton);
    EXPECT_EQ(moves[0].at(1).toPoint(), QPoint(20, 7));
    EXPECT_EQ(moves[1].at(0).value<Qt::MouseButtons>(), Qt::LeftButton | Qt::RightButton);
}

TEST(FileListBoxLarge, SeveralThousandFilesAreAllListedInOrder) {
    TempTree tree;
    // Files are made from the highest number down, so creation order cannot pass for sorted order.
    // Padding to five digits makes text order equal number order. Odd numbers get ".MP3", so a
    // match that minded case would list 2500 files and not 5000.
    for (int i = 4999; i >= 0; --i)
        tree.file(QByteArray::number(i).rightJustified(5, '0') + (i % 2 ? ".MP3" : ".mp3"));
    FileListBox list;
    list.setPattern(QStringLiteral("*.mp3"));
    ASSERT_TRUE(list.setPathBytes(tree.root()));
    ASSERT_EQ(list.ListCount(), 5000);
    EXPECT_EQ(list.List(0), "00000.mp3");
    EXPECT_EQ(list.List(4999), "04999.MP3");
}

}  // namespace
}  // namespace wavelon
