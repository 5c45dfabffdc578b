/*
 * Runs openAlbum and saveAlbum against an in-memory file store, with the fixture's playlist,
 * sequencer and recording engine. Opening has three kinds of outcome: a complete album replaces
 * the list and starts playing, a damaged one replaces the list but leaves playback alone, and a
 * file that yields no entry changes nothing. An empty file is a complete album with nothing to
 * start. Saving writes the whole list or nothing, and reports why it failed.
 */
#include <string>
#include <vector>

#include "core/AlbumCommands.h"
#include "core/AlbumFile.h"
#include "tests/core/FakeFileStore.h"
#include "tests/core/PlayerFixture.h"

namespace wavelon {
namespace {

using Names = std::vector<std::string>;

class AlbumCommandsTest : public testing::PlayerFixture {
protected:
    // Returns the name so that storing a file and opening it fit in one expression.
    std::string file(const std::string& name, const std::string& bytes) {
        store.files[name] = bytes;
        return name;
    }
    AlbumOpenResult open(const std::string& path) {
        return openAlbum(store, path, playlist, sequencer);
    }
    AlbumSaveResult save(const std::string& path) { return saveAlbum(store, path, playlist); }
    // Leaves three entries, a clip the sequencer regards as open, and an empty call log. Whatever
    // the log holds afterwards was caused by the command under test.
    void playSomething() {
        addEntries(3);
        playlist.selectInView(PlaylistView::ListInfo, 2);
        sequencer.play();
        engine.raiseClipOpened();
        engine.calls.clear();
    }

    testing::FakeFileStore store;
};

TEST_F(AlbumCommandsTest, OpenReplacesTheListResetsAndPlaysEntryZero) {
    playSomething();
    const std::string album = file("a.wvl", "/x\r\none.mp3\r\n/y\r\ntwo.mp3\r\n");
    EXPECT_EQ(open(album), AlbumOpenResult::Loaded);
    EXPECT_EQ(playlist.count(), 2);
    EXPECT_EQ(playlist.displayText(1), "2. two.mp3");
    // The old clip is stopped before the new path is set. Entry 0 is already started, so the next
    // index is 1, and no clip counts as open until the engine reports the new one opened.
    EXPECT_EQ(engine.calls, (Names{"stop", "setPath:/x/one.mp3", "start"}));
    EXPECT_EQ(sequencer.nextIndex(), 1);
    EXPECT_FALSE(sequencer.clipOpen());
}

TEST_F(AlbumCommandsTest, OpenInRandomModeStartsARandomEntry) {
    sequencer.toggleMode(PlayToggle::ImgRandom);
    // Each file is named after its index, so the path shows which entry was picked. A single path
    // in the log also proves that entry 0 was not started first.
    const std::string album = file("a.wvl", "/x\r\n0\r\n/x\r\n1\r\n/x\r\n2\r\n");
    random.draws = {0.0, 0.5};
    EXPECT_EQ(open(album), AlbumOpenResult::Loaded);
    EXPECT_EQ(engine.pathsSet(), (Names{"/x/1"}));
}

TEST_F(AlbumCommandsTest, LineFeedAloneReadsAsLineEnds) {
    const std::string album = file("lf.wvl", "/x\none.mp3\n/y\ntwo.mp3\n");
    EXPECT_EQ(open(album), AlbumOpenResult::Loaded);
    EXPECT_EQ(playlist.fullPath(1), "/y/two.mp3");
}

// Zero bytes are a valid album and clear the list, unlike a file with text but no complete pair,
// which is refused.
TEST_F(AlbumCommandsTest, EmptyAlbumEmptiesTheListAndStartsNothing) {
    addEntries(2);
    EXPECT_EQ(open(file("e.wvl", "")), AlbumOpenResult::Loaded);
    EXPECT_EQ(playlist.count(), 0);
    EXPECT_TRUE(engine.pathsSet().empty());
}

// An error while reading keeps the complete pairs; the indices stay and nothing plays.
TEST_F(AlbumCommandsTest, PartialAlbumKeepsPairsAndDoesNotPlay) {
    playSomething();
    const int nextBefore = sequencer.nextIndex();
    // Reading this one file reports an error, although its bytes form a complete pair; that pair
    // is kept too.
    store.failsWhileRead = "failing.wvl";
    // The extra empty line counts as a line of its own and so lacks a partner. The explicit length
    // keeps the bytes after the NUL, where a plain C string would end.
    const struct {
        const char* path;
        std::string bytes;
    } cases[] = {
        {"unpaired-last-line.wvl", "/x\r\none\r\n/y\r\n"},
        {"extra-empty-line.wvl", "/x\r\none\r\n\r\n"},
        {"nul-in-second-pair.wvl", std::string("/x\r\none\r\n/y\r\nt\0wo\r\n", 20)},
        {"failing.wvl", "/x\r\none\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        engine.calls.clear();
        EXPECT_EQ(open(file(c.path, c.bytes)), AlbumOpenResult::PartlyLoaded);
        EXPECT_EQ(playlist.count(), 1);
        EXPECT_EQ(playlist.fullPath(0), "/x/one");
        EXPECT_TRUE(engine.calls.empty());
        // A partial load does not reset the sequencer, so the clip opened before the loop is still
        // open in each round.
        EXPECT_EQ(sequencer.nextIndex(), nextBefore);
        EXPECT_TRUE(sequencer.clipOpen());
    }
}

TEST_F(AlbumCommandsTest, MoreEntriesThanTheListHoldsIsAPartialLoad) {
    std::string bytes;
    // The bound is inclusive, which makes one entry more than the list can hold.
    for (int i = 0; i <= Playlist::kMaxEntries; ++i) {
        bytes += "/d\r\n" + std::to_string(i) + "\r\n";
    }
    EXPECT_EQ(open(file("big.wvl", bytes)), AlbumOpenResult::PartlyLoaded);
    EXPECT_EQ(playlist.count(), Playlist::kMaxEntries);
    EXPECT_TRUE(engine.calls.empty());
}

// Bytes that hold no entry are some other file: the user's list and playback stay.
TEST_F(AlbumCommandsTest, WhatIsNotAnAlbumLeavesTheListAlone) {
    const std::string wave("RIFF\x24\x00\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x02\x00", 24);
    // The last two rows hold the same bytes. Only the read error turns NotAnAlbum into NotOpened.
    const struct {
        const char* path;
        std::string bytes;
        AlbumOpenResult result;
    } cases[] = {
        {"audio.wav", wave, AlbumOpenResult::NotAnAlbum},
        {"nul-first.wvl", std::string("\0/x\r\none\r\n", 10), AlbumOpenResult::NotAnAlbum},
        {"no-line-ends.wvl", std::string(5000, 'x'), AlbumOpenResult::NotAnAlbum},
        {"one-line.wvl", "/x\r\n", AlbumOpenResult::NotAnAlbum},
        {"failing.wvl", "/x\r\n", AlbumOpenResult::NotOpened},
    };
    // Done once, before the loop: no case may disturb the list or the clip, so each one starts
    // from the same state.
    playSomething();
    store.failsWhileRead = "failing.wvl";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(open(file(c.path, c.bytes)), c.result);
        EXPECT_EQ(playlist.count(), 3);
        EXPECT_TRUE(engine.calls.empty());
        EXPECT_TRUE(sequencer.clipOpen());
    }
    EXPECT_EQ(open("missing.wvl"), AlbumOpenResult::NotOpened);
    EXPECT_EQ(open(""), AlbumOpenResult::NotOpened);
    EXPECT_EQ(playlist.count(), 3);
}

TEST_F(AlbumCommandsTest, SaveAndOpenRoundTripRenumbers) {
    for (const char* n : {"a.mp3", "b.mp3", "c.mp3"}) {
        playlist.appendEntry("/음악", n);
    }
    // Removing the middle entry leaves numbers 1 and 3. The next entry is numbered from the count,
    // 2 + 1, so 3 appears twice.
    playlist.selectInView(PlaylistView::ListInfo, 1);
    playlist.removeSelected(PlaylistView::ListInfo);
    playlist.appendEntry("/", "d.mp3");  // numbers now 1, 3, 3
    ASSERT_EQ(save("round.wvl"), AlbumSaveResult::Saved);
    // Only folder and name are stored, which is why the numbers come back as 1, 2, 3.
    EXPECT_EQ(store.files["round.wvl"], "/음악\r\na.mp3\r\n/음악\r\nc.mp3\r\n/\r\nd.mp3\r\n");

    ASSERT_EQ(open("round.wvl"), AlbumOpenResult::Loaded);
    ASSERT_EQ(playlist.count(), 3);
    EXPECT_EQ(playlist.displayText(0), "1. a.mp3");
    EXPECT_EQ(playlist.displayText(1), "2. c.mp3");
    EXPECT_EQ(playlist.displayText(2), "3. d.mp3");
    // The path is joined with a slash even when the folder is the root, hence the double slash.
    EXPECT_EQ(playlist.fullPath(2), "//d.mp3");
}

TEST_F(AlbumCommandsTest, SavingAnEmptyListWritesZeroBytes) {
    ASSERT_EQ(save("empty.wvl"), AlbumSaveResult::Saved);
    // `at` throws when the file is missing, whereas `[]` would create an empty entry and pass even
    // if nothing had been saved.
    EXPECT_EQ(store.files.at("empty.wvl"), "");
}

// Each reason the store gives reaches the caller; the list never changes.
TEST_F(AlbumCommandsTest, FailedSaveSaysWhyAndKeepsTheList) {
    const struct {
        FileError error;
        AlbumSaveResult result;
    } cases[] = {
        {FileError::NoSuchFolder, AlbumSaveResult::NoSuchFolder},
        {FileError::NoSpace, AlbumSaveResult::NoSpace},
        {FileError::NoPermission, AlbumSaveResult::NoPermission},
        {FileError::NotAFile, AlbumSaveResult::NotAFile},
        {FileError::NameTooLong, AlbumSaveResult::NameTooLong},
        {FileError::Failed, AlbumSaveResult::Failed},
    };
    addEntries(2);
    for (const auto& c : cases) {
        store.replaceError = c.error;
        EXPECT_EQ(save("a.wvl"), c.result);
    }
    EXPECT_EQ(playlist.count(), 2);
    // A failed save leaves no file behind, not even an empty one.
    EXPECT_TRUE(store.files.empty());
}

// A name that would read back as other entries is never written.
TEST_F(AlbumCommandsTest, ANameThatIsNoAlbumLineWritesNothing) {
    const std::string album = file("keep.wvl", "/keep\r\nkeep.mp3\r\n");
    addEntries(1);
    playlist.appendEntry("/m", "line\nbreak.mp3");
    EXPECT_EQ(save(album), AlbumSaveResult::UnstorableName);
    // The list is refused before the store is asked to replace anything, so the album already
    // under that name survives.
    EXPECT_EQ(store.replacements, 0);
    EXPECT_EQ(store.files[album], "/keep\r\nkeep.mp3\r\n");
    EXPECT_EQ(playlist.count(), 2) << "saving never changes the list";
    // The list still holds the name that cannot be stored, so this also shows that the empty path
    // decides the result first.
    EXPECT_EQ(save(""), AlbumSaveResult::NoSuchFolder);
}

}  // namespace
}  // namespace wavelon
