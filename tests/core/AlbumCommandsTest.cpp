#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/AlbumCommands.h"
#include "core/AlbumFile.h"
#include "tests/core/PlayerFixture.h"

namespace wavelon {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

class AlbumCommandsTest : public testing::PlayerFixture {
protected:
    AlbumCommandsTest() {
        std::string pattern = (fs::temp_directory_path() / "wavelon-album-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
    }
    ~AlbumCommandsTest() override { fs::remove_all(dir); }

    std::string file(const std::string& name, const std::string& bytes) {
        const fs::path p = dir / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    static std::string contents(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::vector<std::string> namesInDir() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) {
            names.push_back(e.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    void playSomething() {
        addEntries(3);
        playlist.selectInView(PlaylistView::ListInfo, 2);
        sequencer.play();
        engine.raiseClipOpened();
        engine.calls.clear();
    }

    fs::path dir;
};

TEST_F(AlbumCommandsTest, OpenReplacesTheListResetsAndPlaysEntryZero) {
    playSomething();
    const std::string album = file("a.wvl", "/x\r\none.mp3\r\n/y\r\ntwo.mp3\r\n");
    EXPECT_EQ(openAlbum(album, playlist, sequencer), AlbumOpenResult::Loaded);
    EXPECT_EQ(playlist.count(), 2);
    EXPECT_EQ(playlist.displayText(1), "2. two.mp3");
    EXPECT_EQ(engine.calls, (Names{"stop", "setPath:/x/one.mp3", "start"}));
    EXPECT_EQ(sequencer.nextIndex(), 1);
    EXPECT_FALSE(sequencer.clipOpen());
}

TEST_F(AlbumCommandsTest, OpenInRandomModeStartsARandomEntry) {
    sequencer.toggleMode(PlayToggle::ImgRandom);
    const std::string album = file("a.wvl", "/x\r\n0\r\n/x\r\n1\r\n/x\r\n2\r\n");
    random.draws = {0.0, 0.5};
    EXPECT_EQ(openAlbum(album, playlist, sequencer), AlbumOpenResult::Loaded);
    EXPECT_EQ(engine.pathsSet(), (Names{"/x/1"}));
}

TEST_F(AlbumCommandsTest, LineFeedAloneReadsAsLineEnds) {
    const std::string album = file("lf.wvl", "/x\none.mp3\n/y\ntwo.mp3\n");
    EXPECT_EQ(openAlbum(album, playlist, sequencer), AlbumOpenResult::Loaded);
    EXPECT_EQ(playlist.fullPath(1), "/y/two.mp3");
}

TEST_F(AlbumCommandsTest, EmptyAlbumEmptiesTheListAndStartsNothing) {
    addEntries(2);
    EXPECT_EQ(openAlbum(file("e.wvl", ""), playlist, sequencer), AlbumOpenResult::Loaded);
    EXPECT_EQ(playlist.count(), 0);
    EXPECT_TRUE(engine.pathsSet().empty());
}

// An error while reading keeps the complete pairs; the indices stay and nothing plays.
TEST_F(AlbumCommandsTest, PartialAlbumKeepsPairsAndDoesNotPlay) {
    playSomething();
    const int nextBefore = sequencer.nextIndex();
    for (const std::string& bytes :
         {std::string("/x\r\none\r\n/y\r\n"), std::string("/x\r\none\r\n\r\n"),
          std::string("/x\r\none\r\n/y\r\nt\0wo\r\n", 20)}) {
        engine.calls.clear();
        EXPECT_EQ(openAlbum(file("p.wvl", bytes), playlist, sequencer),
                  AlbumOpenResult::PartlyLoaded);
        EXPECT_EQ(playlist.count(), 1);
        EXPECT_EQ(playlist.fullPath(0), "/x/one");
        EXPECT_TRUE(engine.calls.empty());
        EXPECT_EQ(sequencer.nextIndex(), nextBefore);
        EXPECT_TRUE(sequencer.clipOpen());
    }
}

TEST_F(AlbumCommandsTest, MoreEntriesThanTheListHoldsIsAPartialLoad) {
    std::string bytes;
    for (int i = 0; i <= Playlist::kMaxEntries; ++i) {
        bytes += "/d\r\n" + std::to_string(i) + "\r\n";
    }
    EXPECT_EQ(openAlbum(file("big.wvl", bytes), playlist, sequencer),
              AlbumOpenResult::PartlyLoaded);
    EXPECT_EQ(playlist.count(), Playlist::kMaxEntries);
    EXPECT_TRUE(engine.calls.empty());
}

TEST_F(AlbumCommandsTest, WhatCannotBeOpenedChangesNothing) {
    playSomething();
    const std::string fifo = (dir / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(dir / "folder.wvl");
    for (const std::string& path :
         {std::string(), (dir / "missing.wvl").string(), (dir / "folder.wvl").string(), fifo,
          std::string("/dev/null")}) {
        EXPECT_EQ(openAlbum(path, playlist, sequencer), AlbumOpenResult::NotOpened) << path;
        EXPECT_EQ(playlist.count(), 3);
        EXPECT_TRUE(engine.calls.empty());
    }
}

TEST_F(AlbumCommandsTest, UnreadableFileChangesNothing) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    addEntries(1);
    const std::string album = file("locked.wvl", "/x\r\ny\r\n");
    ::chmod(album.c_str(), 0);
    EXPECT_EQ(openAlbum(album, playlist, sequencer), AlbumOpenResult::NotOpened);
    EXPECT_EQ(playlist.count(), 1);
}

TEST_F(AlbumCommandsTest, SaveAndOpenRoundTripRenumbers) {
    for (const char* n : {"a.mp3", "b.mp3", "c.mp3"}) {
        playlist.appendEntry("/음악", n);
    }
    playlist.selectInView(PlaylistView::ListInfo, 1);
    playlist.removeSelected(PlaylistView::ListInfo);
    playlist.appendEntry("/", "d.mp3");  // numbers now 1, 3, 3
    const std::string album = (dir / "round.wvl").string();
    ASSERT_TRUE(saveAlbum(album, playlist));
    EXPECT_EQ(contents(album), "/음악\r\na.mp3\r\n/음악\r\nc.mp3\r\n/\r\nd.mp3\r\n");

    ASSERT_EQ(openAlbum(album, playlist, sequencer), AlbumOpenResult::Loaded);
    ASSERT_EQ(playlist.count(), 3);
    EXPECT_EQ(playlist.displayText(0), "1. a.mp3");
    EXPECT_EQ(playlist.displayText(1), "2. c.mp3");
    EXPECT_EQ(playlist.displayText(2), "3. d.mp3");
    EXPECT_EQ(playlist.fullPath(2), "//d.mp3");
}

TEST_F(AlbumCommandsTest, SavingAnEmptyListWritesZeroBytes) {
    const std::string album = (dir / "empty.wvl").string();
    ASSERT_TRUE(saveAlbum(album, playlist));
    EXPECT_EQ(fs::file_size(album), 0U);
}

TEST_F(AlbumCommandsTest, SaveReplacesAnExistingFileAndKeepsItsPermissions) {
    const std::string album = file("old.wvl", "/old\r\nold.mp3\r\n");
    ::chmod(album.c_str(), 0640);
    addEntries(1);
    ASSERT_TRUE(saveAlbum(album, playlist));
    EXPECT_EQ(contents(album), "/m\r\ne0.mp3\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(album.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640U);
    EXPECT_EQ(namesInDir(), (Names{"old.wvl"}));
}

// A failed save leaves an existing album exactly as it was and no temporary file behind.
TEST_F(AlbumCommandsTest, FailedSaveLeavesEverythingAsItWas) {
    const std::string album = file("keep.wvl", "/keep\r\nkeep.mp3\r\n");
    fs::create_directory(dir / "folder.wvl");
    addEntries(1);
    EXPECT_FALSE(saveAlbum((dir / "no-such-dir" / "x.wvl").string(), playlist));
    EXPECT_FALSE(saveAlbum((dir / "folder.wvl").string(), playlist));
    EXPECT_FALSE(saveAlbum("", playlist));

    playlist.appendEntry("/m", "line\nbreak.mp3");
    EXPECT_FALSE(saveAlbum(album, playlist));
    EXPECT_EQ(contents(album), "/keep\r\nkeep.mp3\r\n");
    EXPECT_EQ(namesInDir(), (Names{"folder.wvl", "keep.wvl"}));
    EXPECT_EQ(playlist.count(), 2) << "saving never changes the list";
}

TEST_F(AlbumCommandsTest, SaveIntoAReadOnlyDirectoryFails) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes everywhere";
    }
    const std::string album = file("keep.wvl", "/keep\r\nkeep.mp3\r\n");
    addEntries(1);
    ::chmod(dir.c_str(), 0500);
    EXPECT_FALSE(saveAlbum(album, playlist));
    ::chmod(dir.c_str(), 0700);
    EXPECT_EQ(contents(album), "/keep\r\nkeep.mp3\r\n");
    EXPECT_EQ(namesInDir(), (Names{"keep.wvl"}));
}

}  // namespace
}  // namespace wavelon
