#include "EngineFixture.h"
#include "TestHttpServer.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace wavelon::enginetest {
namespace {

class GaplessFollowTest : public EngineTest {
protected:
    GaplessFollowTest() : EngineTest("fakesink sync=true", kQuickRetries) {
        engine.setListener(&following);
    }
    ~GaplessFollowTest() override { engine.setListener(nullptr); }

    // generous: a sanitized build on a loaded machine reopens a clip slowly
    bool logEnds(const std::string& last, int timeoutMs = 30000) {
        return runUntil([&] { return !following.log().empty() && following.log().back() == last; },
                        timeoutMs);
    }
    // A song plays long enough for the probe of the file after it to answer before its
    // end; these clips are short and a sanitized probe is slow, so that file is probed
    // (played up to its opening) first, and the engine keeps the answer.
    void startFollowedBy(const std::string& path, const std::string& after) {
        if (after.rfind('/', 0) == 0 && std::filesystem::exists(after)) {
            engine.setPath(after);
            engine.start();
            ASSERT_TRUE(logEnds("open " + after));
            engine.stop();
            following.events.clear();
        }
        engine.setPath(path);
        engine.start();
        engine.setPathAfterClip(after);
    }

    RecordingListener following;
    const std::string first = mediaFile("wav", 1.0);
    const std::string second = mediaFile("wav", 1.5);
    // long enough to open before playbin reads it to its end, as a song does
    const std::string song = mediaFile("wav", 4.0);
};

TEST_F(GaplessFollowTest, TwoWavClipsJoin_CloseFollowOpenInOrder_ThenTheSecondEnds) {
    // long enough to be still playing when its length is read on a slow, busy machine
    const std::string longer = mediaFile("wav", 3.0);
    startFollowedBy(first, longer);
    ASSERT_TRUE(logEnds("open " + longer)) << ::testing::PrintToString(following.log());
    EXPECT_EQ(following.log(), (std::vector<std::string>{"open " + first, "close",
                                                         "follow " + longer, "open " + longer}));
    EXPECT_EQ(engine.playState(), PlayState::Playing);
    // the second clip's, not the first's, once playbin tells the new length
    EXPECT_TRUE(runUntil([&] { return std::abs(engine.lengthMs() - 3000) <= 100; }))
        << engine.lengthMs();
    EXPECT_LT(engine.positionMs(), 2500);
    EXPECT_EQ(engine.clipTitle(), kTags.title);

    ASSERT_TRUE(logEnds("close"));
    runFor(300);
    // the path was the first clip's: nothing follows the second
    EXPECT_EQ(following.log().size(), 5u) << ::testing::PrintToString(following.log());
    EXPECT_EQ(engine.playState(), PlayState::Stopped);
}

TEST_F(GaplessFollowTest, APathChangedBeforeItWasHanded_TheLastOneFollows) {
    const std::string third = mediaFile("wav", 1.2);
    startFollowedBy(first, second);
    engine.setPathAfterClip(third);
    ASSERT_TRUE(logEnds("open " + third)) << ::testing::PrintToString(following.log());
    EXPECT_EQ(following.log(), (std::vector<std::string>{"open " + first, "close",
                                                         "follow " + third, "open " + third}));
}

TEST_F(GaplessFollowTest, ADroppedPath_TheClipEndsAloneAndNothingOfTheNextIsPlayed) {
    for (const std::string& changed : {std::string(), mediaFile("wav", 1.2)}) {
        following.events.clear();
        startFollowedBy(song, second);
        ASSERT_TRUE(runUntil([&] { return engine.followHanded() && !following.events.empty(); }));
        engine.setPathAfterClip(changed);
        ASSERT_TRUE(logEnds("close"));
        runFor(300);
        EXPECT_EQ(following.log(), (std::vector<std::string>{"open " + song, "close"})) << changed;
        EXPECT_EQ(engine.playState(), PlayState::Stopped);
    }
}

TEST_F(GaplessFollowTest, APathThatCannotJoin_IsOpenedAtTheEndAndMayFail) {
    const std::string missing = scratchDir() + "/gone.wav";
    startFollowedBy(first, missing);
    ASSERT_TRUE(logEnds("fail " + missing));
    EXPECT_EQ(following.log(), (std::vector<std::string>{"open " + first, "close",
                                                         "follow " + missing, "fail " + missing}));
}

TEST_F(GaplessFollowTest, StopAfterThePathWasTaken_EndsEverything) {
    startFollowedBy(song, second);
    ASSERT_TRUE(runUntil([&] { return engine.followHanded() && !following.events.empty(); }));
    engine.stop();
    runFor(1500);
    EXPECT_EQ(following.log(), (std::vector<std::string>{"open " + song}));
    EXPECT_EQ(engine.playState(), PlayState::Stopped);
}

// playbin given the next source would seek in that one
TEST_F(GaplessFollowTest, SeekAfterThePathWasTaken_SeeksInTheOpenClip_WhichIsFollowedStill) {
    startFollowedBy(song, second);
    ASSERT_TRUE(runUntil([&] { return engine.followHanded() && !following.events.empty(); }));
    engine.seekMs(100);
    // the position reports the target until the seek lands
    ASSERT_TRUE(runUntil([&] { return !engine.seeking(); }));
    EXPECT_NEAR(engine.positionMs(), 100, 150) << "in the clip reopened at the target";
    EXPECT_EQ(following.log(), (std::vector<std::string>{"open " + song}));
    EXPECT_NEAR(engine.lengthMs(), 4000, 100);
    ASSERT_TRUE(logEnds("open " + second)) << ::testing::PrintToString(following.log());
    EXPECT_EQ(following.log(), (std::vector<std::string>{"open " + song, "close",
                                                         "follow " + second, "open " + second}));
}

// A stream's end is a drop to try again, never the moment to follow it.
TEST_F(GaplessFollowTest, AStreamThatDrops_IsTriedAgainAndNotFollowed) {
    std::ifstream file(mediaFile("mp3", 1.5), std::ios::binary);
    const std::string mp3(std::istreambuf_iterator<char>(file), {});
    TestHttpServer server(
        {TestHttpServer::stream("audio/mpeg", mp3), TestHttpServer::stream("audio/mpeg", mp3)});
    const std::string url = server.url("/live.mp3");
    startFollowedBy(url, second);
    ASSERT_TRUE(runUntil([&] { return server.connections() == 2; }, 8000));
    runFor(300);
    EXPECT_EQ(following.log(), (std::vector<std::string>{"open " + url}));
}

// A file served whole ends where its length says; the station after it opens.
TEST_F(GaplessFollowTest, AServedFileEnds_AndTheStationAfterItOpens) {
    std::ifstream file(mediaFile("mp3", 1.5), std::ios::binary);
    const std::string mp3(std::istreambuf_iterator<char>(file), {});
    std::ifstream longer(mediaFile("mp3", 8.0), std::ios::binary);
    const std::string live(std::istreambuf_iterator<char>(longer), {});
    TestHttpServer server({"HTTP/1.0 200 OK\r\nContent-Type: audio/mpeg\r\nContent-Length: " +
                               std::to_string(mp3.size()) + "\r\n\r\n" + mp3,
                           TestHttpServer::stream("audio/mpeg", live)});
    const std::string served = server.url("/served.mp3");
    const std::string station = server.url("/live.mp3");
    startFollowedBy(served, station);
    ASSERT_TRUE(logEnds("open " + station)) << ::testing::PrintToString(following.log());
    EXPECT_EQ(following.log(), (std::vector<std::string>{"open " + served, "close",
                                                         "follow " + station, "open " + station}));
}

// What the engine hands its sink, decoded as fast as it goes, for a clip and the one
// that followed it.
struct JoinCase {
    const char* first;
    const char* second;
};

class DecodedJoinTest : public ::testing::TestWithParam<JoinCase> {
protected:
    std::vector<int16_t> playBoth(const std::string& first, const std::string& second) {
        const RawPlay play = playToRaw(
            "audioconvert ! audioresample ! audio/x-raw,format=S16LE,channels=1,rate=44100", first,
            second);
        EXPECT_EQ(play.log, (std::vector<std::string>{"open " + first, "close", "follow " + second,
                                                      "open " + second, "close"}));
        return play.samples16();
    }
    static double rms(const std::vector<int16_t>& samples, size_t from, size_t to) {
        double sum = 0;
        for (size_t i = from; i < to; ++i) sum += double(samples[i]) * samples[i];
        return std::sqrt(sum / double(to - from)) / 32768.0;
    }
};

// Both clips reach the sink whole, the second one sounding to its end. (A pair that
// cannot join restarts the pipeline, and with it the file sink.)
TEST_P(DecodedJoinTest, BothClipsArePlayedWhole) {
    const std::vector<int16_t> samples =
        playBoth(mediaFile(GetParam().first, 1.0), mediaFile(GetParam().second, 1.5));
    const size_t rate = 44100;
    // 110250 samples, give or take 6615. A file begun anew for the second clip would hold only
    // about 66150. The lower bound also keeps the subtractions below from wrapping around.
    ASSERT_NEAR(double(samples.size()), 2.5 * rate, 0.15 * rate);
    // From one second to a quarter second before the end, which lies wholly in the second clip and
    // leaves out its very end.
    EXPECT_GT(rms(samples, samples.size() - rate, samples.size() - rate / 4), 0.05);
    // From 0.25 to 0.75 seconds, the middle of the first clip.
    EXPECT_GT(rms(samples, rate / 4, rate * 3 / 4), 0.05);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DecodedJoinTest,
                         ::testing::Values(JoinCase{"wav", "wav"}, JoinCase{"mp3", "wav"},
                                           JoinCase{"mid", "mid"}, JoinCase{"wma", "mp3"},
                                           JoinCase{"mid", "wav"}, JoinCase{"wav", "mid"}),
                         [](const ::testing::TestParamInfo<JoinCase>& info) {
                             // Both names are needed, as wav and mid each come first in more than
                             // one pair or order and test names must differ.
                             return std::string(info.param.first) + "_" + info.param.second;
                         });

}  // namespace
}  // namespace wavelon::enginetest
