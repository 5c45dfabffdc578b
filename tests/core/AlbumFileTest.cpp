/*
 * Checks that album text, two lines per entry (folder, then file name), is read and written as
 * expected. One table of byte strings goes through the reader twice, as a whole buffer and byte by
 * byte, and both runs must give the same entries and the same failure flag. Further tests push the
 * reader past its entry and line limits. The writer tests fill a Playlist on a fake window, then
 * compare the text or read it back into a second list.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "core/AlbumFile.h"
#include "core/Playlist.h"
#include "tests/support/FakeMainWindow.h"

namespace wavelon {
namespace {

using namespace std::string_literals;

// A failed read still hands over the pairs completed before the failure, so `entries` is checked
// even when `failed` is true.
struct ReadCase {
    const char* name;
    std::string bytes;
    std::vector<EntryPath> entries;
    bool failed;
};

// Exactly at the cap; one more 'd' goes over it. Must stay above kReadCases, which copies it:
// objects in one file are initialised in order of definition.
const std::string kLongest(AlbumReader::kMaxLineBytes, 'd');

const std::vector<ReadCase> kReadCases = {
    {"empty file", "", {}, false},
    {"crlf", "/a\r\nx.mp3\r\n/b\r\ny.mp3\r\n", {{"/a", "x.mp3"}, {"/b", "y.mp3"}}, false},
    {"last line unterminated", "/a\r\nx.mp3", {{"/a", "x.mp3"}}, false},
    {"cr alone", "/a\rx.mp3\r", {{"/a", "x.mp3"}}, false},
    {"lf alone", "/a\nx.mp3\n/b\ny.mp3\n", {{"/a", "x.mp3"}, {"/b", "y.mp3"}}, false},
    {"mixed line ends", "/a\r\nx\n/b\ry\r\n", {{"/a", "x"}, {"/b", "y"}}, false},
    {"lf cr is two line ends", "\n\r", {{"", ""}}, false},
    {"empty lines are taken as they are", "\r\n\r\n/a\r\n\r\n", {{"", ""}, {"/a", ""}}, false},
    {"odd number of lines", "/a\r\nx\r\n/b\r\n", {{"/a", "x"}}, true},
    {"odd, unterminated", "/a\r\nx\r\n/b", {{"/a", "x"}}, true},
    {"one extra line break", "/a\r\nx\r\n\r\n", {{"/a", "x"}}, true},
    {"nul byte ends reading", "/a\r\nx\r\n/b\r\ny\0z\r\n"s, {{"/a", "x"}}, true},
    {"invalid utf-8 kept byte for byte",
     "/\xff\xfe\r\n\xc3(.mp3\r\n",
     {{"/\xff\xfe", "\xc3(.mp3"}},
     false},
    {"korean names", "/음악\r\n노래.mp3\r\n", {{"/음악", "노래.mp3"}}, false},
    {"line at the cap", kLongest + "\r\nx\r\n", {{kLongest, "x"}}, false},
    {"line over the cap", "/a\r\nx\r\n" + kLongest + "d\r\ny\r\n", {{"/a", "x"}}, true},
};

// Lets gtest name a failing case instead of dumping its bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class AlbumReadTable : public ::testing::TestWithParam<ReadCase> {};

TEST_P(AlbumReadTable, WholeBuffer) {
    const ReadCase& c = GetParam();
    const AlbumReadResult result = readAlbum(c.bytes);
    EXPECT_EQ(result.entries, c.entries);
    EXPECT_EQ(result.failed, c.failed);
}

// Files arrive in pieces; a CR LF split between two pieces is still one line end.
TEST_P(AlbumReadTable, OneByteAtATime) {
    const ReadCase& c = GetParam();
    AlbumReader reader;
    // The result of feed is ignored on purpose: bytes arriving after a failure must change
    // nothing.
    for (const char byte : c.bytes) {
        reader.feed(std::string_view(&byte, 1));
    }
    // An unterminated last line is known to be complete only here.
    const AlbumReadResult result = reader.finish();
    EXPECT_EQ(result.entries, c.entries);
    EXPECT_EQ(result.failed, c.failed);
}

INSTANTIATE_TEST_SUITE_P(Cases, AlbumReadTable, ::testing::ValuesIn(kReadCases),
                         [](const ::testing::TestParamInfo<ReadCase>& info) {
                             std::string name;
                             for (const char ch : std::string(info.param.name)) {
                                 // Test names can't hold spaces or punctuation: "odd,
                                 // unterminated" becomes "odd__unterminated". The cast keeps
                                 // isalnum defined for negative chars.
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             }
                             return name;
                         });

// pairs(2, "x") gives "/d\r\nf0\r\n/d\r\nf1\r\nx".
std::string pairs(int n, const std::string& tail = "") {
    std::string text;
    for (int i = 0; i < n; ++i) {
        text += "/d\r\nf" + std::to_string(i) + "\r\n";
    }
    return text + tail;
}

TEST(AlbumReader, FullListLoadsAndMoreTextIsAnError) {
    const AlbumReadResult exact = readAlbum(pairs(Playlist::kMaxEntries));
    EXPECT_FALSE(exact.failed);
    EXPECT_EQ(exact.entries.size(), static_cast<std::size_t>(Playlist::kMaxEntries));

    // Past a full list, an empty line, a whole pair and a single unterminated byte each fail the
    // read. The last entry stays f32766, as names count from 0.
    for (const std::string& tail : {"\r\n"s, "/d\r\nextra\r\n"s, "x"s}) {
        const AlbumReadResult over = readAlbum(pairs(Playlist::kMaxEntries, tail));
        EXPECT_TRUE(over.failed) << tail;
        EXPECT_EQ(over.entries.size(), static_cast<std::size_t>(Playlist::kMaxEntries));
        EXPECT_EQ(over.entries.back().fileName, "f32766");
    }
}

TEST(AlbumReader, MegabyteLineStopsReadingEarly) {
    AlbumReader reader;
    EXPECT_TRUE(reader.feed("/a\r\nx\r\n"));
    const std::string huge(4 * 1024 * 1024, 'z');
    EXPECT_FALSE(reader.feed(huge)) << "more input cannot change the outcome";
    EXPECT_FALSE(reader.feed("\r\ny\r\n"));
    const AlbumReadResult result = reader.finish();
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(result.entries, (std::vector<EntryPath>{{"/a", "x"}}));
}

// The window is declared before the list because the list is constructed from it.
class AlbumWriter : public ::testing::Test {
protected:
    testing::FakeMainWindow window;
    Playlist list{window};
};

// An empty list gives an empty string, not nullopt, which is how a refusal is reported.
TEST_F(AlbumWriter, EmptyListIsAnEmptyFile) { EXPECT_EQ(writeAlbum(list), ""); }

TEST_F(AlbumWriter, TwoCrLfLinesPerEntryAndNoNumbers) {
    ASSERT_TRUE(list.appendEntry("/", "a.mp3"));
    ASSERT_TRUE(list.appendEntry("/음악", "b.wav"));
    EXPECT_EQ(writeAlbum(list), "/\r\na.mp3\r\n/음악\r\nb.wav\r\n");
}

// Numbers 1, 3, 3 after a removal come back as 1, 2, 3 with the same entries.
TEST_F(AlbumWriter, RoundTripRenumbers) {
    for (const char* n : {"a", "b", "c"}) {
        ASSERT_TRUE(list.appendEntry("/m", n));
    }
    // Row 1 is "b"; its removal leaves "a" and "c" with their old numbers.
    list.selectInView(PlaylistView::ListInfo, 1);
    list.removeSelected(PlaylistView::ListInfo);
    ASSERT_TRUE(list.appendEntry("/", "d"));
    ASSERT_EQ(list.displayText(2), "3. d");

    const AlbumReadResult back = readAlbum(*writeAlbum(list));
    ASSERT_FALSE(back.failed);
    Playlist reopened{window};
    reopened.replaceEntries(back.entries);
    ASSERT_EQ(reopened.count(), 3);
    EXPECT_EQ(reopened.displayText(0), "1. a");
    EXPECT_EQ(reopened.displayText(1), "2. c");
    EXPECT_EQ(reopened.displayText(2), "3. d");
    // The folder "/" is joined to the name with another slash.
    EXPECT_EQ(reopened.fullPath(2), "//d");
}

// A line break inside a name would come back as other entries; such a list is not written.
TEST_F(AlbumWriter, RefusesNamesThatCannotBeAlbumLines) {
    for (const std::string& bad : {"new\nline"s, "carriage\rreturn"s, "nul\0byte"s,
                                   std::string(AlbumReader::kMaxLineBytes + 1, 'n')}) {
        // The list accepts the bad text; only writing refuses it. It is tried as a file name, then
        // as a folder, and one bad entry refuses the whole list.
        Playlist one{window};
        ASSERT_TRUE(one.appendEntry("/ok", "fine"));
        ASSERT_TRUE(one.appendEntry("/ok", bad));
        EXPECT_FALSE(writeAlbum(one).has_value());
        Playlist other{window};
        ASSERT_TRUE(other.appendEntry(bad, "fine"));
        EXPECT_FALSE(writeAlbum(other).has_value());
    }
}

}  // namespace
}  // namespace wavelon
