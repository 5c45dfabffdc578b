// Sources that cannot play raise no event and leave the engine ready for the next one.
#include "EngineFixture.h"

#include <filesystem>
#include <fstream>
#include <random>

namespace wavelon::enginetest {
namespace {

namespace fs = std::filesystem;

struct BadSource {
    std::string name;
    std::function<std::string(const std::string& dir)> make;  // returns the path to play
};

std::ostream& operator<<(std::ostream& out, const BadSource& c) { return out << c.name; }

std::string writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string randomBytes(size_t count) {
    std::mt19937 generator(7);
    std::string bytes(count, '\0');
    for (char& c : bytes) c = char(generator());
    return bytes;
}

class BadInputTest : public EngineTest, public ::testing::WithParamInterface<BadSource> {};

TEST_P(BadInputTest, RaisesNoEvent_ThenTheNextPathPlays) {
    const std::string path = GetParam().make(scratchDir());
    engine.setPath(path);
    engine.start();
    ASSERT_TRUE(runUntil([&] { return engine.playState() == PlaybackEngine::kStopped; }, 3000));
    runFor(300);
    EXPECT_TRUE(listener.events.empty());
    EXPECT_FALSE(engine.lastError().empty());
    EXPECT_EQ(engine.positionMs(), 0);
    EXPECT_EQ(engine.lengthMs(), 0);
    EXPECT_TRUE(engine.canStart());

    ASSERT_TRUE(startAndOpen(mediaFile("wav")));
    EXPECT_TRUE(engine.lastError().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sources, BadInputTest,
    ::testing::Values(
        BadSource{"MissingFile", [](const std::string& dir) { return dir + "/none.mp3"; }},
        BadSource{"EmptyFile",
                  [](const std::string& dir) { return writeFile(dir + "/empty.mp3", ""); }},
        BadSource{"RandomBytesAsMp3",
                  [](const std::string& dir) {
                      return writeFile(dir + "/noise.mp3", randomBytes(64 * 1024));
                  }},
        BadSource{"RandomBytesAsWma",
                  [](const std::string& dir) {
                      return writeFile(dir + "/noise.wma", randomBytes(64 * 1024));
                  }},
        BadSource{"TextAsMidi",
                  [](const std::string& dir) {
                      return writeFile(dir + "/text.mid", "MThd but nothing else");
                  }},
        BadSource{"RiffMidiWithoutData",
                  [](const std::string& dir) {
                      return writeFile(dir + "/hollow.rmi", std::string("RIFF\x04\0\0\0RMID", 12));
                  }},
        BadSource{"Directory", [](const std::string& dir) { return dir; }},
        BadSource{"EmptyMetafile",
                  [](const std::string& dir) { return writeFile(dir + "/empty.ram", ""); }},
        BadSource{"MetafileOfRemoteAndMissingEntries",
                  [](const std::string& dir) {
                      return writeFile(dir + "/far.rmm",
                                       "http://example.invalid/a.rm\nmissing.ra\n");
                  }},
        BadSource{"MetafileListingAMetafile",
                  [](const std::string& dir) {
                      writeFile(dir + "/inner.ram", mediaFile("mp3") + "\n");
                      return writeFile(dir + "/outer.ram", "inner.ram\n");
                  }}),
    [](const auto& info) { return info.param.name; });

using AwkwardInputTest = EngineTest;

TEST_F(AwkwardInputTest, NamesWithSpacesQuotesAndKorean_Play) {
    const std::string path = scratchDir() + "/it's \"한글\" 100% #1.mp3";
    fs::copy_file(mediaFile("mp3"), path);
    ASSERT_TRUE(startAndOpen(path)) << engine.lastError();
    EXPECT_EQ(listener.events.front().location, path);
}

TEST_F(AwkwardInputTest, TruncatedMp3_PlaysWhatIsThereAndCloses) {
    const std::string path = scratchDir() + "/cut.mp3";
    const testmedia::Bytes whole = testmedia::readBytes(mediaFile("mp3", 2));
    testmedia::writeBytes(
        path, testmedia::Bytes(whole.begin(), whole.begin() + long(whole.size() / 2) + 77));
    ASSERT_TRUE(startAndOpen(path));
    EXPECT_TRUE(waitForClose());
    EXPECT_TRUE(startAndOpen(mediaFile("wav")));
}

TEST_F(AwkwardInputTest, FileRemovedWhilePlaying_EndsWithoutHanging) {
    const std::string path = scratchDir() + "/gone.mp3";
    fs::copy_file(mediaFile("mp3", 2), path);
    ASSERT_TRUE(startAndOpen(path));
    fs::remove(path);
    EXPECT_TRUE(runUntil([&] { return engine.playState() == PlaybackEngine::kStopped; }, 4000));
    EXPECT_TRUE(startAndOpen(mediaFile("wav")));
}

// A clip that breaks after it opened is closed, so that the play list moves on.
class FailingStreamTest : public EngineTest {
protected:
    FailingStreamTest() : EngineTest("identity error-after=30 ! fakesink sync=true") {}
};

TEST_F(FailingStreamTest, ClipFailingAfterItOpened_IsClosedOnce) {
    ASSERT_TRUE(startAndOpen(mediaFile("mp3", 3)));
    ASSERT_TRUE(waitForClose(2500));
    EXPECT_EQ(engine.playState(), PlaybackEngine::kStopped);
    EXPECT_FALSE(engine.lastError().empty());
    runFor(300);
    EXPECT_EQ(listener.count(EngineEvent::Closed), 1);
}

class NoSoundServerTest : public EngineTest {
protected:
    NoSoundServerTest() : EngineTest("pulsesink server=unix:/nonexistent/wavelon/native") {}
};

TEST_F(NoSoundServerTest, StartRaisesNoEvent_AndTheEngineStaysUsable) {
    for (const char* extension : {"mp3", "wav"}) {
        engine.setPath(mediaFile(extension));
        engine.start();
        ASSERT_TRUE(runUntil([&] { return engine.playState() == PlaybackEngine::kStopped; }, 3000));
        EXPECT_FALSE(engine.lastError().empty());
    }
    runFor(200);
    EXPECT_TRUE(listener.events.empty());
}

}  // namespace
}  // namespace wavelon::enginetest
