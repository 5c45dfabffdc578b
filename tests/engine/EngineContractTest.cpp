// The PlaybackEngine contract, held against the scripted engine that the sequencer's
// tests use and against the GStreamer engine on generated media: what each call answers
// in each state, which events follow and in what order, and that nothing of a stopped or
// replaced source arrives. Where the two answer differently, the scripted one is wrong.
#include "EngineFixture.h"

#include "tests/support/ScriptedEngine.h"

#include <QCoreApplication>

#include <map>
#include <type_traits>

namespace wavelon::enginetest {
namespace {

using Kind = EngineEvent::Kind;

// The scripted engine, with the test playing the pipeline's part: it raises what a
// pipeline would report, and the engine decides whether that reaches the listener.
struct ScriptedSide {
    testing::ScriptedEngine engine;
    RecordingListener* listener = nullptr;
    // Filled by clip() and read back by opens(), since the scripted engine learns a clip's length
    // only when the test reports it as opened.
    std::map<std::string, int32_t> lengths;

    // No file is made. The invented name carries the length, so clip(0.5) gives /m/tone-500.wav
    // with 500 ms, and asking for the same length again gives the same path. A test that must tell
    // two clips apart in the log therefore needs two lengths.
    std::string clip(double seconds) {
        const int32_t ms = int32_t(seconds * 1000);
        const std::string path = "/m/tone-" + std::to_string(ms) + ".wav";
        lengths[path] = ms;
        return path;
    }
    std::string missing() { return "/nowhere/none.wav"; }
    // The source reports what the tone files hold.
    void opens() {
        // Length and title are set before the event is raised, so a listener that asks for them
        // inside its handler finds them. The path is the one the engine holds at this moment, so
        // the same step serves a first clip, a replacement and a follower.
        engine.length = lengths[engine.source];
        engine.title = kTags.title;
        engine.raiseClipOpened();
    }
    void fails() { engine.raiseClipFailed(PlaybackFailure::Missing); }
    // The clip plays to its end, followed by the path taken when one was.
    void ends() {
        // The order matters: the notice before the end is where a path set with setPathAfterClip
        // can be taken, and the end that follows then reports the join.
        engine.raiseAboutToFinish();
        engine.raiseClipEndFollowed();
    }
    // Whatever a pipeline could still report of a stopped source.
    void lateReports() {
        // Raises all three kinds although no clip is running; the tests then expect the log to be
        // unchanged.
        engine.raiseClipOpened();
        engine.raiseClipClosed();
        engine.raiseClipFailed();
    }
};

// The GStreamer engine on a fake sink that keeps real time: each step waits for its
// event, the n-th of its kind for the step's n-th call (a joined clip opens at its
// predecessor's end, before the test asks for the open).
struct GstSide {
    // With sync=true the sink waits for the clock. Without it a half-second clip would rush
    // through, and a test could hardly pause it or catch it playing.
    GstPlaybackEngine engine{"fakesink sync=true", {}, {}, enginetest::kProbeProgram};
    RecordingListener* listener = nullptr;

    std::string clip(double seconds) { return mediaFile("wav", seconds); }
    std::string missing() { return scratchDir() + "/none.wav"; }
    // A sanitized build on two busy cores opens slowly; nothing here is timed.
    void opens() {
        // Counts the request first and then waits for at least that many events. For a joined pair
        // the first call waits for one open and the second for two; if the second open has already
        // arrived, the wait ends at once instead of hoping for a third.
        ++opened;
        EXPECT_TRUE(runUntil([&] { return listener->count(Kind::Opened) >= opened; }, 20000))
            << engine.lastError();
    }
    void fails() {
        ++failed;
        EXPECT_TRUE(runUntil([&] { return listener->count(Kind::Failed) >= failed; }, 20000));
    }
    // Bounded by standstill and not by total time: as long as the position keeps changing the wait
    // goes on, so a slow machine does not fail a clip that is still playing.
    void ends() {
        ++closed;
        EXPECT_TRUE(runWhileAdvancing([&] { return listener->count(Kind::Closed) >= closed; },
                                      [&] { return int64_t(engine.positionMs()); }))
            << engine.lastError();
    }
    // A failure is posted to the event loop from inside start.
    void lateReports() { QCoreApplication::processEvents(); }

    // These count the steps the test has asked for, not the events received; the listener holds
    // those.
    int opened = 0;
    int failed = 0;
    int closed = 0;
};

// Each test below is built once per side. Its body uses the PlaybackEngine interface and the steps
// both sides offer (clip, missing, opens, fails, ends, lateReports), so a new side has to supply
// the same set.
template <class Side>
class EngineContract : public ::testing::Test {
protected:
    // The listener goes to both: the engine reports to it, and the GStreamer side waits on its
    // counts.
    EngineContract() {
        side.listener = &listener;
        engine.setListener(&listener);
    }
    // Members are destroyed in reverse order, so the listener goes before the engine inside side.
    // Detaching it here keeps the engine from reporting to a destroyed listener while it shuts
    // down.
    ~EngineContract() override { engine.setListener(nullptr); }

    void startPlaying(const std::string& path) {
        engine.setPath(path);
        engine.start();
        side.opens();
    }
    std::vector<std::string> log() const { return listener.log(); }

    // Must stay ahead of the engine reference below, which is bound to a member of it.
    Side side;
    RecordingListener listener;
    // Typed as the interface, so that a test cannot lean on something only one of the engines has.
    PlaybackEngine& engine = side.engine;
};

using Engines = ::testing::Types<ScriptedSide, GstSide>;
// Replaces the bare type index in the test names, so a failure reads EngineContract/Scripted or
// EngineContract/GStreamer.
class EngineNames {
public:
    template <class Side>
    static std::string GetName(int) {
        return std::is_same_v<Side, ScriptedSide> ? "Scripted" : "GStreamer";
    }
};
TYPED_TEST_SUITE(EngineContract, Engines, EngineNames);

// The fixture is a template, so its members are found only through this->; the local reference
// keeps the rest of the test readable.
TYPED_TEST(EngineContract, BeforeAPathIsSet_NothingStarts_AndEveryCallDoesNothing) {
    PlaybackEngine& engine = this->engine;
    EXPECT_FALSE(engine.canStart());
    engine.start();
    engine.pause();
    engine.seekMs(500);
    engine.stop();
    EXPECT_EQ(engine.playState(), PlayState::Stopped);
    EXPECT_EQ(engine.positionMs(), 0);
    EXPECT_EQ(engine.lengthMs(), 0);
    EXPECT_EQ(engine.clipTitle(), "");
    EXPECT_EQ(engine.stationName(), "");

    const std::string clip = this->side.clip(1.0);
    engine.setPath(clip);
    EXPECT_TRUE(engine.canStart());
    EXPECT_EQ(engine.playState(), PlayState::Stopped) << "setPath starts nothing";
    engine.start();
    this->side.opens();
    // The log holds the whole test so far, so a single open also shows that the calls made without
    // a path left nothing behind to be delivered later.
    EXPECT_EQ(this->log(), (std::vector<std::string>{"open " + clip})) << "nothing before";
}

TYPED_TEST(EngineContract, WhileOpening_ItCannotStart_ThenOpensOnceAndPlays) {
    PlaybackEngine& engine = this->engine;
    const std::string clip = this->side.clip(1.0);
    engine.setPath(clip);
    engine.start();
    EXPECT_EQ(engine.playState(), PlayState::Opening);
    EXPECT_FALSE(engine.canStart()) << "a source that opens is active";
    this->side.opens();
    EXPECT_EQ(this->log(), (std::vector<std::string>{"open " + clip}));
    EXPECT_EQ(engine.playState(), PlayState::Playing);
    EXPECT_FALSE(engine.canStart());
    // The scripted clip is exactly 1000 ms; the tolerance is for the length GStreamer reports for
    // a real file.
    EXPECT_NEAR(engine.lengthMs(), 1000, 50);
    EXPECT_EQ(engine.clipTitle(), kTags.title);
}

TYPED_TEST(EngineContract, Paused_CanStart_AndResumesWithoutASecondOpen) {
    PlaybackEngine& engine = this->engine;
    const std::string clip = this->side.clip(0.5);
    this->startPlaying(clip);
    engine.pause();
    EXPECT_EQ(engine.playState(), PlayState::Paused);
    // Start doubles as resume, which is why canStart is true here but false while opening or
    // playing.
    EXPECT_TRUE(engine.canStart());
    engine.start();
    EXPECT_EQ(engine.playState(), PlayState::Playing);
    this->side.ends();
    EXPECT_EQ(this->log(), (std::vector<std::string>{"open " + clip, "close"}));
}

TYPED_TEST(EngineContract, PausedBeforeItOpened_OpensOnceResumed) {
    PlaybackEngine& engine = this->engine;
    const std::string clip = this->side.clip(1.0);
    engine.setPath(clip);
    engine.start();
    // Nothing runs the event loop between start and pause, so no open has been delivered. The open
    // is still owed, and the state after resuming is therefore Opening and not Playing.
    engine.pause();
    EXPECT_EQ(engine.playState(), PlayState::Paused);
    EXPECT_TRUE(engine.canStart());
    engine.start();
    EXPECT_EQ(engine.playState(), PlayState::Opening);
    this->side.opens();
    EXPECT_EQ(this->log(), (std::vector<std::string>{"open " + clip}));
    EXPECT_EQ(engine.playState(), PlayState::Playing);
}

TYPED_TEST(EngineContract, Stop_RaisesNothing_KeepsTheTexts_AndStartReplaysTheClip) {
    PlaybackEngine& engine = this->engine;
    const std::string clip = this->side.clip(1.0);
    this->startPlaying(clip);
    engine.stop();
    EXPECT_EQ(engine.playState(), PlayState::Stopped);
    EXPECT_TRUE(engine.canStart());
    // Position and length fall back to 0 with the source, while the title outlives it.
    EXPECT_EQ(engine.positionMs(), 0);
    EXPECT_EQ(engine.lengthMs(), 0);
    EXPECT_EQ(engine.clipTitle(), kTags.title);
    // 300 ms lies well inside the one-second clip, so the 0 comes from being stopped and not from
    // clamping.
    engine.seekMs(300);
    EXPECT_EQ(engine.positionMs(), 0) << "no seek while stopped";
    engine.start();
    this->side.opens();
    EXPECT_EQ(this->log(), (std::vector<std::string>{"open " + clip, "open " + clip}));
}

TYPED_TEST(EngineContract, PlayedToItsEnd_ClosesOnce_ThenIsStoppedAndReplays) {
    PlaybackEngine& engine = this->engine;
    const std::string clip = this->side.clip(0.5);
    this->startPlaying(clip);
    this->side.ends();
    // No stop is called here: by the time the close has been reported the engine has to be stopped
    // and startable by itself.
    EXPECT_EQ(engine.playState(), PlayState::Stopped);
    EXPECT_TRUE(engine.canStart());
    EXPECT_EQ(engine.positionMs(), 0);
    EXPECT_EQ(engine.lengthMs(), 0);
    engine.start();
    this->side.opens();
    EXPECT_EQ(this->log(), (std::vector<std::string>{"open " + clip, "close", "open " + clip}));
}

TYPED_TEST(EngineContract, Unreadable_FailsOnceAfterStart_StoppedAndTakesAnotherPathAtOnce) {
    PlaybackEngine& engine = this->engine;
    const std::string missing = this->side.missing();
    engine.setPath(missing);
    engine.start();
    // The failure may only come from the event loop, so that whoever calls start is not called
    // back before start returns.
    EXPECT_TRUE(this->listener.events.empty()) << "never during start";
    this->side.fails();
    // An assertion, because the next line reads the first event and needs it to exist.
    ASSERT_EQ(this->log(), (std::vector<std::string>{"fail " + missing}));
    EXPECT_EQ(this->listener.events[0].cause, PlaybackFailure::Missing);
    EXPECT_EQ(engine.playState(), PlayState::Stopped);
    EXPECT_TRUE(engine.canStart());

    const std::string clip = this->side.clip(1.0);
    // Goes straight from the failure to the next path, without a stop between them.
    this->startPlaying(clip);
    EXPECT_EQ(this->log(), (std::vector<std::string>{"fail " + missing, "open " + clip}));
}

TYPED_TEST(EngineContract, WhatASourceStoppedOrReplacedStillHadToSay_NeverArrives) {
    PlaybackEngine& engine = this->engine;
    engine.setPath(this->side.missing());
    engine.start();
    // Stops before the event loop has turned, so a failure already posted by start is still
    // waiting when lateReports lets it through.
    engine.stop();
    this->side.lateReports();
    EXPECT_TRUE(this->listener.events.empty());

    // The lengths differ so that the paths do: with equal ones both would be the same file, and
    // the log could not show which of them had opened.
    const std::string first = this->side.clip(1.0);
    const std::string second = this->side.clip(0.5);
    engine.setPath(first);
    engine.start();
    // Replaces a source that is still opening, with no stop. The first clip must not show up in
    // the log, not even as a close.
    engine.setPath(second);
    engine.start();  // before the first opened
    this->side.opens();
    this->side.ends();
    engine.stop();
    this->side.lateReports();
    EXPECT_EQ(this->log(), (std::vector<std::string>{"open " + second, "close"}));
}

TYPED_TEST(EngineContract, Mute_RaisesItsEventInsideTheCall_OnlyWhenItChanges) {
    PlaybackEngine& engine = this->engine;
    engine.setMuted(true);
    // No event loop runs after setMuted, so the count proves that the event came inside the call.
    // It also guards the read of the last event below.
    ASSERT_EQ(this->listener.count(Kind::Mute), 1);
    EXPECT_TRUE(this->listener.events.back().muted);
    EXPECT_TRUE(engine.isMuted());
    engine.setMuted(true);
    EXPECT_EQ(this->listener.count(Kind::Mute), 1);
    engine.setMuted(false);
    ASSERT_EQ(this->listener.count(Kind::Mute), 2);
    EXPECT_FALSE(this->listener.events.back().muted);
}

TYPED_TEST(EngineContract, Seek_IsClampedToTheClip) {
    PlaybackEngine& engine = this->engine;
    this->startPlaying(this->side.clip(2.0));
    // Paused, so that the position read after each seek is the landing and not the landing plus
    // time played.
    engine.pause();
    engine.seekMs(700);
    EXPECT_NEAR(engine.positionMs(), 700, 100);
    // The clip is about 2000 ms long: -300 must end near 0, and 60000 no further than the length
    // and at most 100 ms short of it.
    engine.seekMs(-300);
    EXPECT_NEAR(engine.positionMs(), 0, 100);
    engine.seekMs(60000);
    EXPECT_LE(engine.positionMs(), engine.lengthMs());
    EXPECT_GE(engine.positionMs(), engine.lengthMs() - 100);
}

TYPED_TEST(EngineContract, APathTakenAtTheEnd_FollowsTheClip_CloseFollowOpenInOrder) {
    const std::string first = this->side.clip(0.5);
    const std::string second = this->side.clip(1.0);
    this->engine.setPath(first);
    this->engine.start();
    // Given before the first clip has even opened; it must wait for that clip's end and not
    // replace it.
    this->engine.setPathAfterClip(second);
    this->side.opens();
    this->side.ends();
    // Waits for the follower's own open, since the close and the follow come before it in the
    // expected order.
    this->side.opens();
    EXPECT_EQ(this->log(), (std::vector<std::string>{"open " + first, "close", "follow " + second,
                                                     "open " + second}));
    EXPECT_EQ(this->engine.playState(), PlayState::Playing);
}

}  // namespace
}  // namespace wavelon::enginetest
