// Streams from a local HTTP server of the test's own: the station's name, no length and
// no seeking, a drop that is tried again, and servers that answer with an error, with
// something that is no sound, or not at all.
#include "EngineFixture.h"
#include "TestHttpServer.h"

#include <QElapsedTimer>

#include <map>

namespace wavelon::enginetest {
namespace {

std::string mp3Stream(double seconds) {
    return TestHttpServer::stream("audio/mpeg", bytesOf(mediaFile("mp3", seconds)));
}

// A station that puts `title` into its ICY metadata after every `interval` bytes.
std::string icyStream(const std::string& body, const std::string& title) {
    constexpr std::size_t interval = 4096;
    // A metadata block is filled with zeros to a multiple of 16, because its length byte counts in
    // units of 16. A title of 19 characters makes 13 + 19 + 2 = 34 bytes, rounded up to 48, and
    // the length byte is 3.
    std::string block = "StreamTitle='" + title + "';";
    block.resize((block.size() + 15) / 16 * 16, '\0');
    std::string answer =
        "HTTP/1.0 200 OK\r\nContent-Type: audio/mpeg\r\nicy-name: Test Station\r\n"
        "icy-metaint: " +
        std::to_string(interval) + "\r\n\r\n";
    for (std::size_t at = 0; at < body.size(); at += interval) {
        const std::string part = body.substr(at, interval);
        answer += part;
        // Metadata is due only after a full interval; after a shorter last part a block would be
        // taken for sound.
        if (part.size() < interval) break;
        answer += char(block.size() / 16);
        answer += block;
    }
    return answer;
}

class StreamTest : public EngineTest {
protected:
    // The sink keeps to the clock, so positions advance in real time and can be compared with the
    // waits in the tests.
    explicit StreamTest(StreamTimings timings = kQuickRetries)
        : EngineTest("fakesink sync=true", timings) {}
    bool waitForFailure(int timeoutMs) {
        return runUntil([&] { return listener.count(EngineEvent::Failed) > 0; }, timeoutMs);
    }
    // Missing stands for "no failure seen", so this is meaningful only after waitForFailure() has
    // succeeded.
    PlaybackFailure failure() const {
        for (const EngineEvent& event : listener.events)
            if (event.kind == EngineEvent::Failed) return event.cause;
        return PlaybackFailure::Missing;
    }
};

TEST_F(StreamTest, Plays_WithTheStationsName_NoLength_AndASeekMovesNothing) {
    TestHttpServer server({mp3Stream(6.0)});
    ASSERT_TRUE(startAndOpen(server.url("/live.mp3")));
    EXPECT_EQ(engine.stationName(), "Test Station");
    EXPECT_EQ(engine.clipTitle(), kTags.title);
    runFor(800);
    EXPECT_EQ(engine.lengthMs(), 0);
    const int32_t before = engine.positionMs();
    // Well below the 800 ms waited, to leave room for a slow start.
    EXPECT_GT(before, 300);
    // A seek that took effect would put the position near 300 after the next wait, below `before`
    // in a normal run; one that is ignored lets it go on.
    engine.seekMs(0);
    runFor(300);
    EXPECT_GE(engine.positionMs(), before);
    EXPECT_EQ(listener.count(EngineEvent::Failed), 0);
}

TEST_F(StreamTest, TheStationsNameIsReadFromItsBytes_InTheKoreanCodePageOrUtf8) {
    const std::string body = bytesOf(mediaFile("mp3", 6.0));
    // Puts the name into the header as raw bytes, with no mark of its encoding, so the engine has
    // to tell from the bytes.
    const auto station = [&](const std::string& name) {
        return "HTTP/1.0 200 OK\r\nContent-Type: audio/mpeg\r\nicy-name: " + name + "\r\n\r\n" +
               body;
    };
    const std::string cp949 = "\xC7\xD1\xB1\xB9 \xB9\xE6\xBC\xDB";
    // The same name in both encodings, then once more behind a redirect, where the name is only in
    // the second answer.
    const std::map<std::string, std::string> cases[] = {
        {{"/live.mp3", station(cp949)}},
        {{"/live.mp3", station("\xED\x95\x9C\xEA\xB5\xAD \xEB\xB0\xA9\xEC\x86\xA1")}},
        {{"/live.mp3", "HTTP/1.0 302 Found\r\nLocation: /moved.mp3\r\n\r\n"},
         {"/moved.mp3", station(cp949)}},
    };
    for (const auto& answers : cases) {
        // The header's start tells the cases apart; the cut keeps nearly all of the MP3 data out
        // of the message.
        SCOPED_TRACE(answers.begin()->second.substr(0, 80));
        TestHttpServer server(TestHttpServer::ByPath{answers});
        ASSERT_TRUE(startAndOpen(server.url("/live.mp3")));
        EXPECT_TRUE(runUntil([&] { return engine.stationName() == "한국 방송"; }))
            << engine.stationName();
        engine.stop();
    }
}

TEST_F(StreamTest, ControlCharactersOfTheStationsTitleAreNotPassedOn) {
    TestHttpServer server(
        {icyStream(bytesOf(mediaFile("mp3", 6.0)), "Line\r\nnext\x1B[2J\x07 end")});
    ASSERT_TRUE(startAndOpen(server.url("/live.mp3")));
    // The title in the MP3's own tags may show first, so this waits for the one from the ICY
    // metadata.
    ASSERT_TRUE(runUntil([&] { return engine.clipTitle().find("Line") == 0; }));
    // The line break becomes a single space, and the escape and bell characters vanish. The "[2J"
    // after the escape is ordinary text and stays.
    EXPECT_EQ(engine.clipTitle(), "Line next[2J end");
}

TEST_F(StreamTest, DropsAndIsBackInTime_PlaysOnAsTheSameClip_AndTheTimeCountsOn) {
    // One answer for each connection in turn: the first ends after 1.5 s of sound, the second has
    // enough to last through the checks.
    TestHttpServer server({mp3Stream(1.5), mp3Stream(8.0)});
    ASSERT_TRUE(startAndOpen(server.url("/live.mp3")));
    ASSERT_TRUE(runUntil([&] { return server.connections() == 2; }, 8000));
    runFor(1500);
    EXPECT_NE(engine.playState(), PlayState::Stopped);
    // The 1500 ms waited since the second connection can't reach 2000 by themselves, so the time
    // played before the drop must have been added.
    EXPECT_GT(engine.positionMs(), 2000) << "the first connection's time is kept";
    // The reconnection stays hidden from the listener: a second Opened or a Closed would look like
    // a change of clip.
    EXPECT_EQ(listener.count(EngineEvent::Opened), 1);
    EXPECT_EQ(listener.count(EngineEvent::Closed), 0);
    EXPECT_EQ(listener.count(EngineEvent::Failed), 0);
}

TEST_F(StreamTest, DropsForGood_IsTriedAgainForAWhile_ThenFailsAsLost) {
    TestHttpServer server({mp3Stream(1.0)});
    ASSERT_TRUE(startAndOpen(server.url("/live.mp3")));
    // Started before the server refuses, so that the time measured can't come out shorter than the
    // retries took.
    QElapsedTimer sinceRefused;
    sinceRefused.start();
    server.refuse();
    ASSERT_TRUE(waitForFailure(10000));
    // The delays between the tries alone take this long; giving up sooner would mean that some
    // were left out.
    EXPECT_GE(sinceRefused.elapsed(), kQuickRetries.retries * kQuickRetries.retryDelay.count())
        << "tried again for a while";
    // Lost, not unavailable, because the station had already opened. It is also not reported as
    // Closed, which would pass for an ordinary end.
    EXPECT_EQ(failure(), PlaybackFailure::StreamLost);
    EXPECT_EQ(engine.playState(), PlayState::Stopped);
    EXPECT_EQ(listener.count(EngineEvent::Closed), 0);
}

TEST_F(StreamTest, ServerErrorsAndAnswersWithoutSound_FailAtOnce) {
    // Two error codes and two good answers whose content is no sound: both kinds must end the same
    // way, before Opened is ever reported.
    for (const std::string& answer :
         {std::string("HTTP/1.0 404 Not Found\r\nContent-Type: text/html\r\n\r\n<html></html>"),
          std::string("HTTP/1.0 500 Internal Server Error\r\n\r\n"),
          TestHttpServer::stream("text/html", "<html><body>no radio here</body></html>"),
          TestHttpServer::stream("image/png", "\x89PNG\r\n\x1a\n")}) {
        // Clears the previous round's failure, which waitForFailure() would otherwise accept at
        // once.
        listener.events.clear();
        TestHttpServer server({answer});
        engine.setPath(server.url("/live"));
        engine.start();
        ASSERT_TRUE(waitForFailure(5000)) << answer;
        EXPECT_EQ(failure(), PlaybackFailure::StreamUnavailable) << answer;
        EXPECT_EQ(listener.count(EngineEvent::Opened), 0) << answer;
    }
}

class SilentServerTest : public StreamTest {
protected:
    // Static, so that it exists before the base class is built with it; the test also reads the
    // answer time from it instead of repeating the number.
    static constexpr StreamTimings kTimings{3, std::chrono::milliseconds(250),
                                            std::chrono::milliseconds(10000),
                                            std::chrono::milliseconds(1500)};
    SilentServerTest() : StreamTest(kTimings) {}
};

TEST_F(SilentServerTest, ServerThatNeverAnswers_FailsAfterItsTime) {
    // Given no answers at all, so a request to it stays open.
    TestHttpServer server({}, false);
    QElapsedTimer sinceStart;
    sinceStart.start();
    engine.setPath(server.url("/live.mp3"));
    engine.start();
    ASSERT_TRUE(waitForFailure(20000));
    // Only the lower bound is exact: the engine must not give up before the answer time. The 20 s
    // above merely keep a hang from lasting.
    EXPECT_GE(sinceStart.elapsed(), kTimings.answer.count());
    // Unavailable rather than lost, since no sound ever came.
    EXPECT_EQ(failure(), PlaybackFailure::StreamUnavailable);
    EXPECT_EQ(listener.count(EngineEvent::Opened), 0);
}

}  // namespace
}  // namespace wavelon::enginetest
