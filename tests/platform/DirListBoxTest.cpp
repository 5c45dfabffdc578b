/*
 * Runs the directory list against a real scratch tree and checks which rows it shows, how it
 * reacts to a path set by code, mouse or key, and when it raises Change. The fixture builds the
 * tree and a fake volume list with "/" alone, then hands the list a VolumeDirectories made from
 * that source. A test first enters a folder that can be listed, and attaches its signal spy only
 * afterwards, so that this first move is not counted.
 */
#include "platform/files/DirListBox.h"

#include "platform/files/FsPath.h"
#include "platform/files/VolumeDirectories.h"
#include "tests/platform/Fakes.h"
#include "tests/platform/TempTree.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace wavelon {
namespace {

using test::TempTree;

class DirListBoxTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so volumes exists before memory takes it, and memory
    // before list gets its address.
    DirListBoxTest() : memory(volumes) {
        volumes.list = {{"/", {}, true}};
        memory.refresh();
        // dir() makes one level at a time, so the parent has to come before its children.
        tree.dir("music");
        tree.dir("music/Beta");
        tree.dir("music/alpha");
        tree.dir("music/.cache");
        tree.dir("music/가요");
        tree.dir("music/Zed");
        // The byte 0xfe never occurs in valid UTF-8, so this name cannot survive a trip through
        // QString.
        tree.dir(QByteArray("music/raw\xfe"));
        tree.file("music/file.mp3");
        // A link to a folder has to show up as a subdirectory, while .cache and file.mp3 beside it
        // must not.
        tree.symlink(tree.path("music/alpha"), "music/shortcut");
    }

    QStringList texts() const {
        QStringList result;
        for (const DirListBox::Row& row : list.rows()) result << row.text;
        return result;
    }

    test::FakeVolumeSource volumes;
    VolumeDirectories memory;
    TempTree tree;
    DirListBox list{nullptr, &memory};
};

TEST_F(DirListBoxTest, AncestorsOpenThenSubdirectoriesSortedIgnoringCaseWithoutHidden) {
    ASSERT_TRUE(list.setPathBytes(tree.path("music")));

    const QByteArray music = tree.path("music");
    std::vector<QByteArray> chain;
    // Climbs from music to "/" and inserts at the front, so chain runs from the root down. For
    // /tmp/t/music it holds 4 paths with depths 0 to 3, and the children then sit at depth 4.
    for (QByteArray p = music;; p = fspath::parent(p)) {
        chain.insert(chain.begin(), p);
        if (p == "/") break;
    }

    const auto& rows = list.rows();
    // The six are alpha, Beta, the raw name, shortcut, Zed and 가요.
    ASSERT_EQ(rows.size(), chain.size() + 6);
    for (size_t i = 0; i < chain.size(); ++i) {
        EXPECT_EQ(rows[i].path, chain[i]);
        EXPECT_TRUE(rows[i].open);
        EXPECT_EQ(rows[i].depth, int(i));
    }
    EXPECT_EQ(rows.front().text, "/");
    QStringList children = texts().mid(int(chain.size()));
    EXPECT_EQ(children, (QStringList{"alpha", "Beta", QString::fromUtf8("raw\xfe"), "shortcut",
                                     "Zed", QString::fromUtf8("가요")}));
    for (size_t i = chain.size(); i < rows.size(); ++i) {
        EXPECT_FALSE(rows[i].open);
        EXPECT_EQ(rows[i].depth, int(chain.size()));
    }
    // The current row is the opened folder itself, which is the last of the ancestors.
    EXPECT_EQ(list.currentRow(), int(chain.size()) - 1);
}

TEST_F(DirListBoxTest, DoubleClickOnASubdirectoryMakesItPathAndRaisesChange) {
    ASSERT_TRUE(list.setPathBytes(tree.path("music")));
    list.resize(300, 600);
    list.show();
    QSignalSpy changes(&list, &DirListBox::Change);
    // The index in rows() is also used as the item index of the widget, so the two must stay in
    // step.
    const int row = int(texts().indexOf("Beta"));
    const QPoint onBeta = list.visualItemRect(list.item(row)).center();
    // a real double-click: the first click's press and release, then the double-click
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, onBeta);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, onBeta);
    EXPECT_EQ(list.pathBytes(), tree.path("music/Beta"));
    // The single click before it must not enter the folder or raise a Change of its own.
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(DirListBoxTest, EnterOnAnAncestorGoesUp) {
    ASSERT_TRUE(list.setPathBytes(tree.path("music/alpha")));
    list.show();
    QSignalSpy changes(&list, &DirListBox::Change);
    // Moving the current row is not yet entering it: the one Change counted below covers both this
    // call and the Return key.
    list.setCurrentRow(int(texts().indexOf("music")));
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(list.pathBytes(), tree.path("music"));
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(DirListBoxTest, NameThatIsNotUtf8CanBeEntered) {
    ASSERT_TRUE(list.setPathBytes(tree.path("music")));
    const auto& rows = list.rows();
    // Searches by path bytes, because the row's text has a replacement character where 0xfe was.
    const auto raw = std::find_if(rows.begin(), rows.end(), [](const DirListBox::Row& r) {
        return r.path.endsWith("raw\xfe");
    });
    ASSERT_NE(raw, rows.end());
    EXPECT_TRUE(list.setPathBytes(raw->path));
    EXPECT_EQ(list.pathBytes(), tree.path(QByteArray("music/raw\xfe")));
}

TEST_F(DirListBoxTest, SamePathOrUnlistablePathRaisesNoChange) {
    ASSERT_TRUE(list.setPathBytes(tree.path("music")));
    QSignalSpy changes(&list, &DirListBox::Change);
    // The trailing slash names the same folder, so the call succeeds without a Change. The two
    // failing calls after it must leave the path alone.
    EXPECT_TRUE(list.setPathBytes(tree.path("music/")));
    EXPECT_FALSE(list.setPathBytes(tree.path("music/file.mp3")));
    EXPECT_FALSE(list.setPathBytes(tree.path("nowhere")));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(list.pathBytes(), tree.path("music"));
}

TEST_F(DirListBoxTest, RootShowsOnlyItselfAsAncestor) {
    ASSERT_TRUE(list.setPath(QStringLiteral("/")));
    ASSERT_FALSE(list.rows().empty());
    EXPECT_EQ(list.rows()[0].path, "/");
    EXPECT_TRUE(list.rows()[0].open);
    // "/" is the sole ancestor here, so row 1 is already a child: closed and at depth 1.
    EXPECT_FALSE(list.rows()[1].open);
    EXPECT_EQ(list.rows()[1].depth, 1);
}

}  // namespace
}  // namespace wavelon
