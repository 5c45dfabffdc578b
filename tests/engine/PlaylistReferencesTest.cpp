// Which references of an HLS playlist lead off the network.
#include "engine/gst/PlaylistReferences.h"

#include <gtest/gtest.h>

namespace wavelon {
namespace {

TEST(PlaylistReferences, EveryReferenceWithASchemeOfItsOwnButHttpIsFound) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"#EXTM3U\n#EXTINF:2,\nseg0.ts\n//cdn.example/seg1.ts\n/abs/seg2.ts\n", std::nullopt},
        {"#EXTM3U\n#EXTINF:2,\nHTTPS://cdn.example/a.ts\nhttp://b/c.ts\n", std::nullopt},
        {"#EXTM3U\n#EXTINF:2,\nseg0.ts\n#EXTINF:2,\nfile:///etc/passwd\n", "file:///etc/passwd"},
        {"#EXTM3U\r\n#EXTINF:2,\r\n  FILE:/tmp/x.ts  \r\n", "FILE:/tmp/x.ts"},
        {"#EXTM3U\n#EXTINF:2,\ndata:audio/mpeg;base64,AAAA\n", "data:audio/mpeg;base64,AAAA"},
        {"#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\nsmb://host/share/list.m3u8\n",
         "smb://host/share/list.m3u8"},
        {"#EXTM3U\n#EXT-X-KEY:METHOD=AES-128,URI=\"file:///k\",IV=0x1\nseg.ts\n", "file:///k"},
        {"#EXTM3U\n#EXT-X-MAP:URI=init.mp4,BYTERANGE=\"1@0\"\nseg.ts\n", std::nullopt},
        {"#EXTM3U\n#EXT-X-MAP:URI=file:///init.mp4,BYTERANGE=\"1@0\"\n", "file:///init.mp4"},
        {"#EXTM3U\n#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"a\",uri=\"fd://0\"\n", "fd://0"},
        {"#EXTM3U\n#EXT-X-I-FRAME-STREAM-INF:BANDWIDTH=1,URI=\"http://x/i.m3u8\"\n", std::nullopt},
        // GStreamer takes a digit first for a scheme too, and a drive letter is one
        {"#EXTM3U\n#EXTINF:2,\n1x:/y\n", "1x:/y"},
        {"#EXTM3U\n#EXTINF:2,\nC:\\music\\a.mp3\n", "C:\\music\\a.mp3"},
        {"", std::nullopt},
    };
    // Comparing optionals also tells "nothing found" from a wrong reference.
    for (const auto& [playlist, found] : cases)
        EXPECT_EQ(firstOffNetworkReference(playlist), found) << playlist;
}

TEST(PlaylistReferences, OnlyHttpAndHttpsAreTheNetwork) {
    EXPECT_TRUE(isNetworkUri("http://a/b"));
    EXPECT_TRUE(isNetworkUri("HtTpS://a/b"));
    EXPECT_FALSE(isNetworkUri("file:///a"));
    EXPECT_FALSE(isNetworkUri("httpx://a"));
    EXPECT_FALSE(isNetworkUri("relative/http://a"));
    EXPECT_FALSE(isNetworkUri(""));
}

}  // namespace
}  // namespace wavelon
