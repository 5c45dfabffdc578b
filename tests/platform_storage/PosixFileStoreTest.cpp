/*
 * Checks how PosixFileStore reads a file in pieces and replaces a file whole, against real
 * folders, links, permissions and a full disk. The rule behind most of the tests is that a failed
 * save reports a reason and leaves the old bytes and the folder's list of names as they were.
 * Tests that depend on permissions or a private mount do that work in a function given to
 * inChild() and get a string back, which the test compares or turns into a skip.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/storage/ErrnoReason.h"
#include "platform/storage/PosixFileStore.h"
#include "tests/platform_storage/Sandbox.h"
#include "tests/platform_storage/TempFolder.h"

namespace wavelon::testing {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Gives failures a readable name instead of a number, and lets a result travel in the string that
// comes back from inChild(). "?" is reached only by a value outside the enum.
const char* describe(FileError error) {
    switch (error) {
        case FileError::None:
            return "None";
        case FileError::NoSuchFolder:
            return "NoSuchFolder";
        case FileError::NoSpace:
            return "NoSpace";
        case FileError::NoPermission:
            return "NoPermission";
        case FileError::NotAFile:
            return "NotAFile";
        case FileError::NameTooLong:
            return "NameTooLong";
        case FileError::Failed:
            return "Failed";
    }
    return "?";
}

class PosixFileStoreTest : public ::testing::Test {
protected:
    // The sink returns true every time, so the reading goes on to the end of the file. How it
    // ended comes back through end.
    std::string readAll(const std::string& path, ReadEnd& end) {
        std::string bytes;
        end = store.read(path, [&](std::string_view piece) {
            bytes.append(piece);
            return true;
        });
        return bytes;
    }

    PosixFileStore store;
    TempFolder dir;
};

TEST_F(PosixFileStoreTest, ReadHandsOnEveryByteInPieces) {
    std::string big(200 * 1024, 'a');
    // A zero byte in the middle would cut the content short if it were handled as a C string
    // anywhere on the way.
    big[150 * 1024] = '\0';
    ReadEnd end{};
    EXPECT_EQ(readAll(dir.file("big.wvl", big), end), big);
    EXPECT_EQ(end, ReadEnd::Done);

    int pieces = 0;
    // The count is raised before the comparison: the first piece gives 1 < 2 and asks for more,
    // the second gives 2 < 2 and stops. Stopping early still ends as Done, not as an error.
    EXPECT_EQ(store.read(dir.path("big.wvl"), [&](std::string_view) { return ++pieces < 2; }),
              ReadEnd::Done);
    EXPECT_EQ(pieces, 2) << "a sink that has enough stops the reading";
}

TEST_F(PosixFileStoreTest, WhatIsNoRegularFileIsNotOpened) {
    // A plain open of a FIFO for reading waits until someone opens it for writing, so a store that
    // opened it that way would hang here.
    const std::string fifo = dir.path("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(dir.root / "folder.wvl");
    // /dev/null can be opened and reads as empty, so the type of the file has to decide and not
    // the success of the open.
    for (const std::string& path :
         {dir.path("missing.wvl"), dir.path("folder.wvl"), fifo, std::string("/dev/null")}) {
        ReadEnd end{};
        EXPECT_EQ(readAll(path, end), "") << path;
        EXPECT_EQ(end, ReadEnd::NotOpened) << path;
    }
}

TEST_F(PosixFileStoreTest, UnreadableFileIsNotOpened) {
    // Mode 0 means nothing to root, who may read the file anyway, so the read is tried after
    // dropRoot().
    const std::string album = dir.file("locked.wvl", "/x\r\ny\r\n", 0);
    const std::string outcome = inChild([&] {
        // dropRoot() answers with a reason when it cannot be done. The reason goes back behind
        // "skip ", because the skip itself has to be declared by the test outside.
        if (std::string why = dropRoot(); !why.empty()) return "skip " + why;
        return std::string(store.read(album, [](std::string_view) { return true; }) ==
                                   ReadEnd::NotOpened
                               ? "not opened"
                               : "opened");
    });
    // With position 0, rfind() can match only at the very start, so this asks whether the string
    // begins with "skip ".
    if (outcome.rfind("skip ", 0) == 0) GTEST_SKIP() << outcome;
    EXPECT_EQ(outcome, "not opened");
}

TEST_F(PosixFileStoreTest, ReplaceWritesTheBytesAndLeavesNothingBeside) {
    const std::string album = dir.path("new.wvl");
    // The umask belongs to the whole process, so it is fixed for this one save and put back at
    // once. 0666 without 022 gives the 0644 expected below.
    const mode_t mask = ::umask(022);
    EXPECT_EQ(store.replace(album, "/a\r\nb\r\n"), FileError::None);
    ::umask(mask);
    EXPECT_EQ(contents(album), "/a\r\nb\r\n");
    EXPECT_EQ(permissions(album), 0644u) << "a new file gets what the umask leaves";

    // Saving nothing leaves an empty file; it does not remove the album.
    EXPECT_EQ(store.replace(album, ""), FileError::None);
    EXPECT_EQ(fs::file_size(album), 0u);
    // Any temporary file left by either save would show up as a second name.
    EXPECT_EQ(dir.names(), Names{"new.wvl"});
}

TEST_F(PosixFileStoreTest, ReplacedFileKeepsItsPermissions) {
    // 0444 forbids an ordinary owner to open the old file for writing, so the save must not depend
    // on that. 0755 has execute bits, which a file newly made with 0666 would lack.
    for (const unsigned mode : {0600u, 0640u, 0444u, 0755u}) {
        const std::string album = dir.file("old.wvl", "old", mode);
        ASSERT_EQ(store.replace(album, "new"), FileError::None);
        EXPECT_EQ(contents(album), "new");
        EXPECT_EQ(permissions(album), mode) << std::oct << mode;
    }
    EXPECT_EQ(dir.names(), Names{"old.wvl"});
}

// A link stays a link; the file it leads to gets the bytes, whether it exists or not.
TEST_F(PosixFileStoreTest, SavingToALinkWritesWhatItLeadsTo) {
    fs::create_directory(dir.root / "real");
    const std::string target = dir.file("real/album.wvl", "old", 0640);
    // The order matters: chain.wvl leads to absolute.wvl, which the first case makes. A relative
    // target counts from the folder of the link, not from the current directory.
    const struct {
        const char* link;
        std::string leadsTo;
        std::string written;
    } cases[] = {
        {"absolute.wvl", target, target},
        {"relative.wvl", "real/album.wvl", target},
        {"chain.wvl", "absolute.wvl", target},
        {"dangling.wvl", "real/not-yet.wvl", dir.path("real/not-yet.wvl")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        const std::string link = dir.path(c.link);
        fs::create_symlink(c.leadsTo, link);
        // Each case writes its own link name, so bytes left by the case before cannot pass for a
        // successful save.
        ASSERT_EQ(store.replace(link, c.link), FileError::None);
        EXPECT_TRUE(fs::is_symlink(link));
        // The link must still hold the same text, not a resolved or rewritten path.
        EXPECT_EQ(fs::read_symlink(link), c.leadsTo);
        EXPECT_EQ(contents(c.written), c.link);
    }
    // Three saves through links went to this file, and its mode must survive them.
    EXPECT_EQ(permissions(target), 0640u);
    EXPECT_EQ(dir.names(),
              (Names{"absolute.wvl", "chain.wvl", "dangling.wvl", "real", "relative.wvl"}));
}

// A save that cannot be made says why and leaves what was there, and nothing beside it.
TEST_F(PosixFileStoreTest, SaveThatCannotBeMadeSaysWhy) {
    const std::string album = dir.file("keep.wvl", "keep");
    fs::create_directory(dir.root / "folder.wvl");
    // The two links lead to each other, so following them never arrives at a file. The system
    // reports ELOOP, which counts as Failed.
    fs::create_symlink("loop-b", dir.root / "loop-a");
    fs::create_symlink("loop-a", dir.root / "loop-b");
    // keep.wvl/x.wvl uses a file as a folder, which is reported like a missing folder. The name of
    // 300 characters is over the usual limit of 255 bytes. The empty path names nothing and also
    // counts as a missing folder.
    const struct {
        std::string path;
        FileError error;
    } cases[] = {
        {dir.path("no-such-folder/x.wvl"), FileError::NoSuchFolder},
        {dir.path("keep.wvl/x.wvl"), FileError::NoSuchFolder},
        {dir.path("folder.wvl"), FileError::NotAFile},
        {dir.path("folder.wvl/"), FileError::NotAFile},
        {"/dev/null", FileError::NotAFile},
        {dir.path(std::string(300, 'n')), FileError::NameTooLong},
        {dir.path("loop-a"), FileError::Failed},
        {"", FileError::NoSuchFolder},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(describe(store.replace(c.path, "new")), describe(c.error)) << c.path;
    }
    // The failed save below keep.wvl must not have touched the file itself, and none of the cases
    // may add a name.
    EXPECT_EQ(contents(album), "keep");
    EXPECT_EQ(dir.names(), (Names{"folder.wvl", "keep.wvl", "loop-a", "loop-b"}));
}

// A folder closed to new files: the album itself is written where it may be, else nothing.
TEST_F(PosixFileStoreTest, ReadOnlyFolderWritesAWritableAlbumInPlace) {
    // The old text is longer than the new on purpose: writing in place without cutting the file
    // would leave "new bytes, longer than the new".
    const std::string writable = dir.file("writable.wvl", "old bytes, longer than the new", 0666);
    // Others may read this one but not write it, so neither a new file nor writing in place is
    // possible after dropRoot().
    const std::string locked = dir.file("locked.wvl", "locked", 0644);
    ::chmod(dir.root.c_str(), 0555);
    const std::string outcome = inChild([&] {
        if (std::string why = dropRoot(); !why.empty()) return "skip " + why;
        std::string seen;
        for (const char* name : {"writable.wvl", "locked.wvl", "new.wvl"})
            seen += std::string(describe(store.replace(dir.path(name), "new"))) + " ";
        return seen;
    });
    if (outcome.rfind("skip ", 0) == 0) GTEST_SKIP() << outcome;
    // The words follow the order of the loop: writable.wvl is saved, locked.wvl and new.wvl are
    // refused. The loop adds a space after each, hence the one at the end.
    EXPECT_EQ(outcome, "None NoPermission NoPermission ");
    EXPECT_EQ(contents(writable), "new");
    EXPECT_EQ(permissions(writable), 0666u);
    EXPECT_EQ(contents(locked), "locked");
    EXPECT_EQ(dir.names(), (Names{"locked.wvl", "writable.wvl"}));
}

// On a full disk the old album stays whole, both through the temporary file and in place.
TEST_F(PosixFileStoreTest, FullDiskKeepsTheOldAlbumWhole) {
    const std::string disk = dir.path("disk");
    fs::create_directory(disk);
    const std::string outcome = inChild([&] {
        // A small file system of its own can be filled completely without touching the disk the
        // tests run on.
        if (std::string why = mountPrivateTmpfs(disk, "64k"); !why.empty()) return "skip " + why;
        const std::string album = disk + "/album.wvl";
        const std::string old = "/old\r\nold.mp3\r\n";
        // The old album has to be saved while there is still room, as it is what the later saves
        // must not harm.
        if (store.replace(album, old) != FileError::None) return std::string("first save failed");
        // fill the disk to its last byte
        const int fd = ::open((disk + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
        const std::string block(4096, 'f');
        // Whole blocks fill the disk quickly until a write fails, then single bytes take up
        // whatever is left.
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        while (::write(fd, "f", 1) > 0) {
        }
        ::close(fd);

        // 32 KiB would fit in the 64 KiB disk if the filler were not there, so the refusal comes
        // from the full disk.
        const std::string bigger(32 * 1024, 'n');
        std::string seen = describe(store.replace(album, bigger));
        seen += contents(album) == old ? " intact" : " torn";
        // in place: the folder takes no new file, the album may be written
        std::vector<std::string> names;
        // Counts album.wvl and filler, so 2 is right; a temporary file left by the failed save
        // would make it 3.
        for (const auto& entry : fs::directory_iterator(disk))
            names.push_back(entry.path().filename().string());
        seen += " " + std::to_string(names.size()) + " files";
        // in place: the folder takes no new file, the album may be written
        ::chmod(album.c_str(), 0666);
        ::chmod(disk.c_str(), 0555);
        if (!dropRoot().empty()) return seen;  // mapped root in a user namespace stays root
        // Writing in place has no second copy to fall back on, so the lack of space must be met
        // without losing the old bytes.
        seen += std::string(", in place ") + describe(store.replace(album, bigger));
        seen += contents(album) == old ? " intact" : " torn";
        return seen;
    });
    if (outcome.rfind("skip ", 0) == 0) GTEST_SKIP() << outcome;
    // "NoSpace intact 2 files" is exactly 22 characters long. What follows is there only if
    // dropRoot() succeeded, so the part about writing in place is checked only when present.
    EXPECT_EQ(outcome.substr(0, 22), "NoSpace intact 2 files");
    if (outcome.size() > 22) {
        EXPECT_EQ(outcome.substr(22), ", in place NoSpace intact");
    }
}

// Several numbers share one reason: a used-up quota and a file that is too large count as NoSpace,
// and a read-only file system as NoPermission. EIO and ELOOP have no reason of their own and come
// out as Failed, while 0 means no error.
TEST(ErrnoReasonTest, EachErrorNumberHasItsPlainReason) {
    const struct {
        int number;
        FileError error;
    } cases[] = {
        {0, FileError::None},
        {ENOENT, FileError::NoSuchFolder},
        {ENOTDIR, FileError::NoSuchFolder},
        {ENOSPC, FileError::NoSpace},
        {EDQUOT, FileError::NoSpace},
        {EFBIG, FileError::NoSpace},
        {EACCES, FileError::NoPermission},
        {EPERM, FileError::NoPermission},
        {EROFS, FileError::NoPermission},
        {EISDIR, FileError::NotAFile},
        {ENAMETOOLONG, FileError::NameTooLong},
        {EIO, FileError::Failed},
        {ELOOP, FileError::Failed},
    };
    for (const auto& c : cases) EXPECT_EQ(fileErrorOf(c.number), c.error) << c.number;
}

}  // namespace
}  // namespace wavelon::testing
