/*
 * Puts changeDrive() between a drive list and a directory list that stand on a fake volume source,
 * then checks the messages, the selected drive and the process's directory. Setting a drive raises
 * Change, and the handler from wire() passes it on to changeDrive(). Both lists share one
 * VolumeDirectories, through which a volume's last directory is found again. Volumes and
 * directories are set up before wire(), so that the set-up runs no handler.
 */
#include "platform/files/DriveChange.h"

#include "platform/files/DirListBox.h"
#include "platform/files/DriveListBox.h"
#include "platform/files/FsPath.h"
#include "platform/files/VolumeDirectories.h"
#include "tests/platform/Fakes.h"
#include "tests/platform/TempTree.h"
#include "tests/support/SystemDoubles.h"

#include <gtest/gtest.h>

namespace wavelon {
namespace {

// A drive list whose second volume is a drive without a medium.
class DriveChangeTest : public ::testing::Test {
protected:
    // The lists were built while volumes.list was still empty, so the drive list has to be
    // refreshed once it is filled.
    DriveChangeTest() {
        tree.dir("music");
        tree.dir("cdrom");
        volumes.list = {{"/", {}, true}, {tree.path("cdrom"), QStringLiteral("CD"), false}};
        drives.refreshVolumes();
        dirs.setPathBytes(tree.path("music"));
    }

    void wire(DriveChangeFailure failure) {
        // Counts before the call, because changeDrive() can set the drive back and so enter this
        // handler again before it returns.
        QObject::connect(&drives, &DriveListBox::Change, [this, failure] {
            ++changes;
            changeDrive(drives, dirs, failure, &messages);
        });
    }

    // Declared first: it is built before dirs can move the process elsewhere and restores the
    // directory after the other members are gone.
    test::CurrentDirectoryGuard cwd;
    test::TempTree tree;
    test::FakeVolumeSource volumes;
    VolumeDirectories memory{volumes};
    DriveListBox drives{nullptr, &memory};
    DirListBox dirs{nullptr, &memory};
    testing::RecordingMessageBox messages;
    int changes = 0;
};

TEST_F(DriveChangeTest, UnreadableDriveIsReportedAndThePreviousVolumeComesBack) {
    wire(DriveChangeFailure::Report);
    drives.setDrive(tree.path("cdrom"));

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "오류");
    EXPECT_EQ(messages.shown[0].text,
              "드라이브 선택이 잘못되었거나 CD, 혹은 디스켓이 없습니다...!!");
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
    EXPECT_EQ(messages.shown[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(changes, 2);  // the return raises Change once more, for a drive that works
    EXPECT_EQ(drives.Drive(), "/");
    EXPECT_EQ(dirs.pathBytes(), tree.path("music"));
    EXPECT_EQ(fspath::currentDirectory(), tree.path("music"));
}

TEST_F(DriveChangeTest, IgnoredFailureLeavesTheDirectoryWhereItWas) {
    wire(DriveChangeFailure::Ignore);
    drives.setDrive(tree.path("cdrom"));
    EXPECT_TRUE(messages.shown.empty());
    // Unlike with Report, the drive that failed stays selected; only the directory is kept.
    EXPECT_EQ(drives.Drive(), tree.path("cdrom"));
    EXPECT_EQ(dirs.pathBytes(), tree.path("music"));
}

TEST_F(DriveChangeTest, ReadyVolumeShowsTheDirectoryLastVisitedOnIt) {
    volumes.list[1].ready = true;
    tree.dir("cdrom/disc");
    drives.refreshVolumes();
    // Both folders lie below "/", yet cdrom is a volume of its own: disc is remembered for cdrom,
    // and music does not replace it.
    dirs.setPathBytes(tree.path("cdrom/disc"));  // visited, then back to the root volume
    dirs.setPathBytes(tree.path("music"));
    wire(DriveChangeFailure::Report);
    drives.setDrive(tree.path("cdrom"));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(dirs.pathBytes(), tree.path("cdrom/disc"));
    EXPECT_EQ(fspath::currentDirectory(), tree.path("cdrom/disc"));
}

}  // namespace
}  // namespace wavelon
