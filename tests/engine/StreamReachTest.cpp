// Streams reach only the network: an HLS station whose playlist, variant, key or
// redirect leads to a local file (or a FIFO, or data:) fails as an unavailable station,
// and not a byte of the local file reaches the sink; a plain HLS station still plays.
#include "EngineFixture.h"
#include "TestHttpServer.h"

#include <sys/stat.h>

#include <filesystem>
#include <map>

namespace wavelon::enginetest {
namespace {

// The length is taken from the string's size, so a binary body with zero bytes is sent whole.
std::string answer(const std::string& type, const std::string& body) {
    return "HTTP/1.0 200 OK\r\nContent-Type: " + type +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string playlistAnswer(const std::string& body) {
    return answer("application/vnd.apple.mpegurl", body);
}

// The end mark makes the list complete, so a player has no cause to load it again for more.
// `segmentLines` must end in a line break, or the end mark would join the last address.
std::string mediaPlaylist(const std::string& segmentLines) {
    return "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n#EXT-X-MEDIA-SEQUENCE:0\n" +
           segmentLines + "#EXT-X-ENDLIST\n";
}

std::string segment(const std::string& uri) { return "#EXTINF:2.0,\n" + uri + "\n"; }

// A relative `variant` is resolved against the playlist's own address: "media.m3u8" listed at
// /live is asked for as /media.m3u8.
std::string masterPlaylist(const std::string& variant) {
    return "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=64000\n" + variant + "\n";
}

// `path` must be absolute, which gives the three slashes of an empty host, and it is not
// percent-encoded.
std::string fileUri(const std::string& path) { return "file://" + path; }

// made before the engine, whose sink writes into it
struct SinkFile {
    const std::string reached_ = scratchDir() + "/reached.raw";
};

// Bases are built in the order they are listed, so SinkFile comes first: `reached_` must exist
// when it is passed to EngineTest. As an ordinary member it would be built too late.
class StreamReachTest : private SinkFile, public EngineTest {
protected:
    StreamReachTest() : EngineTest(sinkInto(reached_), kQuickRetries) {}

    // Static, as it runs before the EngineTest part exists. The sink writes bare samples without a
    // file header, so a single byte in the file means that decoded sound arrived.
    static std::string sinkInto(const std::string& path) {
        return "audioconvert ! audio/x-raw,format=S16LE ! filesink location=\"" + path + "\"";
    }
    std::uintmax_t bytesReachingSink() const {
        // With an error code a missing file gives 0 instead of an exception; the sink may not have
        // made it yet.
        std::error_code error;
        const auto size = std::filesystem::file_size(reached_, error);
        return error ? 0 : size;
    }
    // The cause of the first failure since the events were last cleared, or nothing while there is
    // none, so it also serves as the condition to wait for.
    std::optional<PlaybackFailure> failure() const {
        for (const EngineEvent& event : listener.events)
            if (event.kind == EngineEvent::Failed) return event.cause;
        return std::nullopt;
    }
};

TEST_F(StreamReachTest, ReferencesOffTheNetwork_FailTheStation_AndNothingLocalIsPlayed) {
    const std::string local = mediaFile("mp3", 2.0);
    const std::string fifo = scratchDir() + "/fifo";
    // No writer is ever attached, so an ordinary open for reading would wait without end.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string data = "data:audio/mpeg;base64,AAAA";
    const std::string localList = mediaPlaylist(segment(fileUri(local)));

    // `answers` maps a request path to the complete HTTP answer for it.
    struct Case {
        const char* what;
        std::map<std::string, std::string> answers;
    };
    // Each kind of reference is tried directly and, for most, behind a variant or a redirect as
    // well, since those are followed by further requests. In the key cases the segment itself is a
    // sound MP3 from the server, so only the key's address can make the station fail.
    const Case cases[] = {
        {"a playlist's segment", {{"/live", playlistAnswer(localList)}}},
        {"a segment after a redirect",
         {{"/live", "HTTP/1.0 302 Found\r\nLocation: /moved.m3u8\r\n\r\n"},
          {"/moved.m3u8", playlistAnswer(localList)}}},
        {"a redirect to a file",
         {{"/live", "HTTP/1.0 302 Found\r\nLocation: " + fileUri(local) + "\r\n\r\n"}}},
        {"a variant", {{"/live", playlistAnswer(masterPlaylist(fileUri(local)))}}},
        {"a variant's segment",
         {{"/live", playlistAnswer(masterPlaylist("media.m3u8"))},
          {"/media.m3u8", playlistAnswer(localList)}}},
        {"a key",
         {{"/live", playlistAnswer(mediaPlaylist("#EXT-X-KEY:METHOD=AES-128,URI=\"" +
                                                 fileUri(local) + "\"\n" + segment("s.mp3")))},
          {"/s.mp3", answer("audio/mpeg", bytesOf(local))}}},
        {"a variant's key",
         {{"/live", playlistAnswer(masterPlaylist("media.m3u8"))},
          {"/media.m3u8", playlistAnswer(mediaPlaylist("#EXT-X-KEY:METHOD=AES-128,URI=\"" +
                                                       fileUri(fifo) + "\"\n" + segment("s.mp3")))},
          {"/s.mp3", answer("audio/mpeg", bytesOf(local))}}},
        {"a data segment", {{"/live", playlistAnswer(mediaPlaylist(segment(data)))}}},
        {"a variant's data segment",
         {{"/live", playlistAnswer(masterPlaylist("media.m3u8"))},
          {"/media.m3u8", playlistAnswer(mediaPlaylist(segment(data)))}}},
        // a FIFO opened would block the thread that opens it, and the stop after it
        {"a FIFO segment", {{"/live", playlistAnswer(mediaPlaylist(segment(fileUri(fifo))))}}},
        {"a variant's FIFO segment",
         {{"/live", playlistAnswer(masterPlaylist("media.m3u8"))},
          {"/media.m3u8", playlistAnswer(mediaPlaylist(segment(fileUri(fifo))))}}},
    };
    for (const Case& station : cases) {
        SCOPED_TRACE(station.what);
        // Without this failure() would still find the previous station's event and the wait below
        // would end at once.
        listener.events.clear();
        // Declared inside the loop so that it outlives engine.stop() at the end of the round.
        TestHttpServer server(TestHttpServer::ByPath{station.answers});
        engine.setPath(server.url("/live"));
        engine.start();
        ASSERT_TRUE(runUntil([&] { return failure().has_value(); }, 20000));
        EXPECT_EQ(failure(), PlaybackFailure::StreamUnavailable);
        EXPECT_EQ(listener.count(EngineEvent::Opened), 0);
        // Checked before the local file is played on purpose after the loop, which sends sound to
        // the same sink.
        EXPECT_EQ(bytesReachingSink(), 0u);
        engine.stop();
    }
    // local files are refused only while a stream is the source
    EXPECT_TRUE(startAndOpen(local));
}

TEST_F(StreamReachTest, AnHlsStationOnTheNetworkPlays) {
    // Both segments get this one answer, as the test is about reaching them and not about what
    // they hold.
    const std::string part = answer("audio/mpeg", bytesOf(mediaFile("mp3", 2.0)));
    TestHttpServer server(TestHttpServer::ByPath{
        {{"/live", playlistAnswer(masterPlaylist("media.m3u8"))},
         {"/media.m3u8", playlistAnswer(mediaPlaylist(segment("s0.mp3") + segment("s1.mp3")))},
         {"/s0.mp3", part},
         {"/s1.mp3", part}}});
    ASSERT_TRUE(startAndOpen(server.url("/live")));
    // Opening alone doesn't prove that segments were fetched and decoded, so this waits for
    // samples in the file. It is the counterpart to the refusals above, which would also pass if
    // HLS never played.
    EXPECT_TRUE(runUntil([&] { return bytesReachingSink() > 0; }));
    EXPECT_FALSE(failure().has_value()) << engine.lastError();
}

}  // namespace
}  // namespace wavelon::enginetest
