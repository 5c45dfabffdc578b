// Files on which GStreamer's own elements abort, read past their buffer, spin or swell
// fail at once as damaged, and the engine plays the next file.
#include "DamagedFiles.h"
#include "EngineFixture.h"

#include <sys/resource.h>

namespace wavelon::enginetest {
namespace {

// Far above what the engine needs, far below what a swelling demuxer takes in a few
// seconds: a fault fails the test instead of exhausting the machine. ASan reserves
// terabytes it never uses, so a sanitized build goes without.
constexpr rlim_t kAddressSpace = rlim_t(4) << 30;

class DamagedPlaybackTest : public EngineTest {
protected:
    static void SetUpTestSuite() {
#ifndef __SANITIZE_ADDRESS__
        getrlimit(RLIMIT_AS, &before_);
        rlimit limited = before_;
        limited.rlim_cur = std::min(before_.rlim_max, kAddressSpace);
        setrlimit(RLIMIT_AS, &limited);
#endif
    }
    static void TearDownTestSuite() {
#ifndef __SANITIZE_ADDRESS__
        setrlimit(RLIMIT_AS, &before_);
#endif
    }

    static inline rlimit before_{};
};

TEST_F(DamagedPlaybackTest, EachFailsAsDamaged_ThenAGoodFilePlays) {
    const std::string dir = scratchDir();
    const std::string good = mediaFile("wav");
    for (const auto& file : testmedia::damagedFiles(testmedia::readBytes(mediaFile("mp3")),
                                                    testmedia::readBytes(mediaFile("rm")))) {
        SCOPED_TRACE(file.name);
        const std::string path = dir + "/" + file.name;
        testmedia::writeBytes(path, file.bytes);
        listener.events.clear();
        engine.setPath(path);
        engine.start();
        ASSERT_TRUE(runUntil([&] { return !listener.events.empty(); }, 3000));
        ASSERT_EQ(listener.events.size(), 1u);
        EXPECT_EQ(listener.events[0].kind, EngineEvent::Failed);
        EXPECT_EQ(int(listener.events[0].cause), int(PlaybackFailure::Damaged))
            << engine.lastError();
        EXPECT_EQ(engine.playState(), PlayState::Stopped);

        listener.events.clear();
        ASSERT_TRUE(startAndOpen(good)) << engine.lastError();
        engine.stop();
    }
}

// The file is refused when it comes after another one as well, not only when started.
TEST_F(DamagedPlaybackTest, DamagedFileAfterAClipFailsAndIsNotJoined) {
    const auto files = testmedia::damagedFiles(testmedia::readBytes(mediaFile("mp3")),
                                               testmedia::readBytes(mediaFile("rm")));
    const std::string path = scratchDir() + "/" + files.front().name;
    testmedia::writeBytes(path, files.front().bytes);
    const std::string first = mediaFile("wav");
    engine.setPath(first);
    engine.start();
    engine.setPathAfterClip(path);
    ASSERT_TRUE(runUntil([&] { return listener.count(EngineEvent::Opened) == 1; }));
    ASSERT_TRUE(waitForClose());
    ASSERT_TRUE(runUntil([&] { return listener.count(EngineEvent::Failed) == 1; }));
    EXPECT_EQ(listener.log(), (std::vector<std::string>{"open " + first, "close", "follow " + path,
                                                        "fail " + path}));
    EXPECT_EQ(int(listener.events.back().cause), int(PlaybackFailure::Damaged));
    ASSERT_TRUE(startAndOpen(mediaFile("wav")));
}

}  // namespace
}  // namespace wavelon::enginetest
