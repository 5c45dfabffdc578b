/*
 * Checks how text fetched from a remote host becomes playable addresses. References are resolved
 * against the list's own URL, a list's kind is taken from its name or content type, HLS playlists
 * are told apart by their tags, and both list forms are read into entries. An empty string stands
 * for a refused reference, and the entry reader leaves such lines out. The cases build on each
 * other: the entry tests depend on the resolving rules shown first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/RemoteList.h"

namespace wavelon {
namespace {

// The base has a port, two folders, a file name and a query, so the cases can show which parts a
// reference keeps. A relative path drops "stations.pls?set=2", while "?set=3" replaces the query
// alone.
const std::string kList = "http://radio.example:8000/lists/all/stations.pls?set=2";

TEST(RemoteList, ReferencesResolveAgainstTheListsOwnUrl) {
    struct Case {
        std::string_view reference;
        std::string_view expected;
    };
    // Dot segments are removed and stop at the root: from /lists/all/, two steps up reach "/", and
    // four go no further. A fragment is dropped and the scheme is lowercased. The case with a NUL
    // byte gives its length, 9, because a view made from the bare literal would end at "evil".
    const Case cases[] = {
        {"live.mp3", "http://radio.example:8000/lists/all/live.mp3"},
        {"./live.mp3", "http://radio.example:8000/lists/all/live.mp3"},
        {"../../live.mp3?x=1", "http://radio.example:8000/live.mp3?x=1"},
        {"../../../../live.mp3", "http://radio.example:8000/live.mp3"},
        {"/root.ogg", "http://radio.example:8000/root.ogg"},
        {"//other.example/a.mp3", "http://other.example/a.mp3"},
        {"?set=3", "http://radio.example:8000/lists/all/stations.pls?set=3"},
        {"a/b/../c.mp3#part", "http://radio.example:8000/lists/all/a/c.mp3"},
        {"HTTPS://secure.example/s", "https://secure.example/s"},
        {"http://other.example/x/./y/../z", "http://other.example/x/z"},
        // what a remote answer may not reach: the machine's own files, or no place at all
        {"file:///etc/passwd", ""},
        {"FILE:/etc/passwd", ""},
        {"data:audio/mpeg;base64,AAAA", ""},
        {"rtsp://radio.example/live", ""},
        {"javascript:alert(1)", ""},
        {"http://", ""},
        {"live one.mp3", ""},
        {"evil%00.mp3", ""},
        {std::string_view("evil\0.mp3", 9), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resolvedRemoteUrl(kList, c.reference), c.expected) << c.reference;
    }
    // A base without a path still gets a slash between host and name.
    EXPECT_EQ(resolvedRemoteUrl("http://h.example", "a.mp3"), "http://h.example/a.mp3");
    // An overlong reference gives an empty string, not a shortened URL.
    EXPECT_EQ(resolvedRemoteUrl("http://h.example/", std::string(5000, 'a')), "");
}

TEST(RemoteList, AListIsKnownByItsNameElseByItsContentType) {
    struct Case {
        std::string_view url;
        std::string_view contentType;
        DropListKind expected;
    };
    // The extension wins over the content type, so a.pls stays Pls although it is served as
    // audio/mpeg. Query and fragment are cut off first: "a.M3U?x=y.mp3#f" counts as M3U. In
    // "x.pls/live" the extension is not in the last segment, so it does not count. Content types
    // match in any letter case and with parameters after them.
    const Case cases[] = {
        {"http://h/a.pls", "audio/mpeg", DropListKind::Pls},
        {"http://h/a.M3U?x=y.mp3#f", "", DropListKind::M3u},
        {"http://h/a.m3u8", "", DropListKind::M3u8},
        {"http://h/tune?id=5", "audio/x-scpls", DropListKind::Pls},
        {"http://h/tune", "Audio/X-MpegURL; charset=utf-8", DropListKind::M3u8},
        {"http://h/hls", "application/vnd.apple.mpegurl", DropListKind::M3u8},
        {"http://h/live", "audio/mpeg", DropListKind::None},
        {"http://h/x.pls/live", "", DropListKind::None},
        {"http://h/", "text/html", DropListKind::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(remoteListKind(c.url, c.contentType), c.expected) << c.url;
    }
}

TEST(RemoteList, HlsIsToldByItsExtXLines) {
    EXPECT_TRUE(
        isHlsPlaylist("#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\na0.ts\n"));
    // A byte order mark before the header and CRLF line ends do not hide the tags.
    EXPECT_TRUE(
        isHlsPlaylist("\xEF\xBB\xBF#EXTM3U\r\n#EXT-X-STREAM-INF:BANDWIDTH=1\r\nv.m3u8\r\n"));
    // An #EXTINF line also occurs in plain station lists, so it is no sign of HLS. The next two
    // cases need the header to come first and the tag to have a line of its own.
    EXPECT_FALSE(isHlsPlaylist("#EXTM3U\n#EXTINF:-1,Station\nhttp://h/live.mp3\n"));
    EXPECT_FALSE(isHlsPlaylist("http://h/live.mp3\n#EXT-X-VERSION:3\n"));
    EXPECT_FALSE(isHlsPlaylist("#EXTM3U #EXT-X-VERSION:3\n"));
    EXPECT_FALSE(isHlsPlaylist(""));
}

TEST(RemoteList, EntriesOfBothFormsAreUrlsOnly) {
    const std::string base = "http://h.example/lists/a.m3u";
    const std::string m3u =
        "#EXTM3U\n#EXTINF:-1,One\none.mp3\n\nfile:///home/u/secret.mp3\n/home/u/x.mp3\n"
        "data:audio/mpeg,xx\nhttps://s.example/two.ogg\r\nsub/more.pls\n" +
        std::string(5000, 'x') + ".mp3\n";
    // "/home/u/x.mp3" becomes a path on the list's host, never a local file. The file: and data:
    // lines and the overlong name are left out. The flag is true for more.pls, which is itself a
    // list.
    EXPECT_EQ(readRemoteList(DropListKind::M3u, m3u, base, {base}, {}),
              (std::vector<RemoteEntry>{{"http://h.example/lists/one.mp3", false},
                                        {"http://h.example/home/u/x.mp3", false},
                                        {"https://s.example/two.ogg", false},
                                        {"http://h.example/lists/sub/more.pls", true}}));
    // File2 stands before File1, yet the entries come out by number: a.aac, then b.mp3.
    const std::string pls =
        "[playlist]\nFile2=http://h.example/b.mp3\nFile1=../a.aac\nFile3=file:/etc/passwd\n"
        "Title1=A\nNumberOfEntries=3\n";
    EXPECT_EQ(readRemoteList(DropListKind::Pls, pls, base, {base}, {}),
              (std::vector<RemoteEntry>{{"http://h.example/a.aac", false},
                                        {"http://h.example/b.mp3", false}}));
}

TEST(RemoteList, AListThatLeadsBackOrTooDeepStopsThere) {
    const std::string given = "http://h.example/top.m3u";
    const std::string moved = "http://h.example/moved/top.m3u";  // where a redirect led
    // Seen from the moved address, the first line is the list itself, and the next two lead to the
    // address first given. All three would loop, so they are dropped, although only the given
    // address is passed as already visited.
    const std::string body = "top.m3u\n../top.m3u\nhttp://h.example/top.m3u\nnext.m3u\nlive.mp3\n";
    EXPECT_EQ(readRemoteList(DropListKind::M3u, body, moved, {given}, {}),
              (std::vector<RemoteEntry>{{"http://h.example/moved/next.m3u", true},
                                        {"http://h.example/moved/live.mp3", false}}));
    // With four lists already followed, 5.m3u is dropped though it is new, while the stream beside
    // it is kept.
    const std::vector<std::string> deep = {"http://h.example/1.m3u", "http://h.example/2.m3u",
                                           "http://h.example/3.m3u", "http://h.example/4.m3u"};
    EXPECT_EQ(readRemoteList(DropListKind::M3u, "5.m3u\nlive.mp3\n", deep.back(), deep, {}),
              (std::vector<RemoteEntry>{{"http://h.example/live.mp3", false}}));
}

}  // namespace
}  // namespace wavelon
