#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DropList.h"
#include "text/TextCaps.h"

namespace wavelon {
namespace {

using Paths = std::vector<std::string>;

// Stands in for the Korean code page: accepts only the two bytes of "가" (B0 A1).
std::optional<std::string> fakeLegacy(std::string_view bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // At the last byte substr yields a one-byte view, so a lone B0 at the end does not match
        // and ends in nullopt.
        if (bytes.substr(i, 2) == "\xB0\xA1") {
            out += "\xEA\xB0\x80";
            ++i;
        } else if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            out += bytes[i];
        } else {
            return std::nullopt;
        }
    }
    return out;
}

Paths read(DropListKind kind, std::string_view bytes) {
    return readDropList(kind, bytes, "/music/lists", fakeLegacy);
}

// The last dot decides, as "x.y.Pls" shows, and a bare "m3u" without a dot is no list.
TEST(DropList, KindComesFromTheExtensionWithCaseIgnored) {
    EXPECT_EQ(dropListKind("a.m3u"), DropListKind::M3u);
    EXPECT_EQ(dropListKind("A.M3U8"), DropListKind::M3u8);
    EXPECT_EQ(dropListKind("x.y.Pls"), DropListKind::Pls);
    EXPECT_EQ(dropListKind("song.mp3"), DropListKind::None);
    EXPECT_EQ(dropListKind("m3u"), DropListKind::None);
}

// CR LF, LF and a lone CR each end a line. "../other/./b.wav" climbs from /music/lists to /music
// and becomes /music/other/b.wav; a file URL may have an empty host or localhost.
TEST(DropList, M3uEntriesResolveAgainstTheListFolder) {
    const Paths paths = read(DropListKind::M3u,
                             "#EXTM3U\r\n"
                             "#EXTINF:123,Artist - Title\r\n"
                             "a.mp3\r\n"
                             "\r\n"
                             "  ../other/./b.wav  \n"
                             "/abs//c.mid\r"
                             "sub\\d.wma\n"
                             "file:///x/with%20space.mp3\n"
                             "file://localhost/y.mp3\n");
    EXPECT_EQ(paths, (Paths{"/music/lists/a.mp3", "/music/other/b.wav", "/abs/c.mid",
                            "/music/lists/sub/d.wma", "/x/with space.mp3", "/y.mp3"}));
}

// Another host, a drive letter, a server share, an encoded NUL and the rtsp and ftp schemes each
// drop their entry. The HTTPS address keeps its capitals and its "/a/../", so streams must bypass
// path normalising.
TEST(DropList, EntriesThatNameNothingHereAreLeftOut_StreamsAreKeptAsWritten) {
    const Paths paths = read(DropListKind::M3u,
                             "http://radio.example/stream\n"
                             "file://otherhost/z.mp3\n"
                             "C:\\Music\\a.mp3\n"
                             "\\\\server\\share\\b.mp3\n"
                             "file:///etc/passwd%00.mp3\n"
                             "rtsp://radio.example/live\n"
                             "ftp://radio.example/a.mp3\n"
                             "HTTPS://radio.example:8443/a/../b.ogg?x=1\n"
                             "kept.mp3\n");
    EXPECT_EQ(paths, (Paths{"http://radio.example/stream",
                            "HTTPS://radio.example:8443/a/../b.ogg?x=1", "/music/lists/kept.mp3"}));
    EXPECT_EQ(read(DropListKind::Pls, "[playlist]\nFile1=http://radio.example:8000/live\n"),
              Paths{"http://radio.example:8000/live"});
}

// A NUL in an entry's path would end it early at the file system, so the file before it
// would play and the list could not be kept as an album: the entry is left out in every
// list form, written as it is or as "%00", and the next one still counts.
TEST(DropList, EntriesWithANulAreLeftOutInEveryForm) {
    using namespace std::string_literals;
    struct Case {
        const char* name;
        DropListKind kind;
        std::string bytes;
    };
    const Case cases[] = {
        {"m3u relative", DropListKind::M3u, "a.mp3\0.txt\nnext.mp3\n"s},
        {"m3u absolute", DropListKind::M3u, "/music/lists/a.mp3\0x\r\nnext.mp3"s},
        {"m3u legacy text", DropListKind::M3u, "\xB0\xA1.mp3\0\nnext.mp3\n"s},
        {"m3u8", DropListKind::M3u8, "#EXTM3U\n\0a.mp3\nnext.mp3\n"s},
        {"m3u file uri", DropListKind::M3u, "file:///music/lists/a.mp3%00.txt\nnext.mp3\n"s},
        {"m3u stream", DropListKind::M3u, "http://radio.example/a\0b\nnext.mp3\n"s},
        {"pls", DropListKind::Pls, "[playlist]\nFile1=a.mp3\0.txt\nFile2=next.mp3\n"s},
        {"pls file uri", DropListKind::Pls, "[playlist]\nFile1=file:///a%00\nFile2=next.mp3\n"s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(read(c.kind, c.bytes), Paths{"/music/lists/next.mp3"}) << c.name;
    }
}

// A line of megabytes names no file that opens and no station; cut, it would name another.
TEST(DropList, EntriesPastTheLocationBoundAreLeftOut) {
    const std::string longName(kMaxLocationBytes, 'a');
    const std::string longUrl = "http://radio.example/" + std::string(7 << 20, 'u');
    EXPECT_EQ(read(DropListKind::M3u, longName + "\n" + longUrl + "\nnext.mp3\n"),
              Paths{"/music/lists/next.mp3"});
    EXPECT_EQ(read(DropListKind::Pls, "[playlist]\nFile1=" + longUrl + "\nFile2=next.mp3\n"),
              Paths{"/music/lists/next.mp3"});
}

TEST(DropList, M3uIsUtf8WhenValidElseTheLegacyCodePage) {
    // "가.mp3" as UTF-8 and as CP949
    EXPECT_EQ(read(DropListKind::M3u, "\xEA\xB0\x80.mp3\n"),
              Paths{"/music/lists/\xEA\xB0\x80.mp3"});
    // B0 cannot begin a UTF-8 sequence, so the text is invalid as UTF-8 and goes to fakeLegacy.
    EXPECT_EQ(read(DropListKind::M3u, "\xB0\xA1.mp3\n"), Paths{"/music/lists/\xEA\xB0\x80.mp3"});
    // a byte-order mark means UTF-8 and is not part of the first entry
    EXPECT_EQ(read(DropListKind::M3u,
                   "\xEF\xBB\xBF"
                   "a.mp3\n"),
              Paths{"/music/lists/a.mp3"});
    // .m3u8 never goes through the code page; bytes nothing can read stay as they are
    EXPECT_EQ(read(DropListKind::M3u8, "\xB0\xA1.mp3\n"), Paths{"/music/lists/\xB0\xA1.mp3"});
    EXPECT_EQ(read(DropListKind::M3u, "\xFF.mp3\n"), Paths{"/music/lists/\xFF.mp3"});
}

// Numbers are compared as numbers: 10 comes after 2, where text order would put it first. A key
// without a number and an empty value give no entry.
TEST(DropList, PlsGivesItsFileValuesInNumberOrder) {
    const Paths paths = read(DropListKind::Pls,
                             "[playlist]\r\n"
                             "NumberOfEntries=3\r\n"
                             "File2=second.mp3\r\n"
                             "Title2=Second\r\n"
                             "file1=/abs/first.mp3\r\n"
                             "File10=tenth.mp3\r\n"
                             "FileX=broken.mp3\r\n"
                             "File3=\r\n"
                             "Version=2\r\n");
    EXPECT_EQ(paths,
              (Paths{"/abs/first.mp3", "/music/lists/second.mp3", "/music/lists/tenth.mp3"}));
}

TEST(DropList, NormalisedPathsAndTheirEntryParts) {
    EXPECT_EQ(normalizedAbsolutePath("/a/./b/../c//d/"), "/a/c/d");
    // A ".." at the root has nothing to remove and is ignored.
    EXPECT_EQ(normalizedAbsolutePath("/../.."), "/");
    EXPECT_EQ(entryPathOf("/a/b.mp3"), (EntryPath{"/a", "b.mp3"}));
    EXPECT_EQ(entryPathOf("/b.mp3"), (EntryPath{"/", "b.mp3"}));
    EXPECT_EQ(entryPathOf("/"), std::nullopt);
}

}  // namespace
}  // namespace wavelon
