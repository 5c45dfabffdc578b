#pragma once

#include "TestMedia.h"
#include "engine/gst/GstPlaybackEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace wavelon::enginetest {

struct EngineEvent {
    enum Kind { Opened, Closed, Failed, TextsChanged, Mute, Followed } kind;
    std::string location;
    bool muted = false;
    PlaybackFailure cause = PlaybackFailure::Missing;
};

// Records every event.
class RecordingListener : public PlaybackListener {
public:
    void clipOpened(const std::string& location, const std::string&) override {
        events.push_back({EngineEvent::Opened, location});
    }
    void clipClosed() override {
        events.push_back({EngineEvent::Closed, {}});
        if (onClosed) onClosed();
    }
    void clipFailed(const std::string& location, PlaybackFailure cause) override {
        events.push_back({EngineEvent::Failed, location, false, cause});
    }
    void clipTextsChanged() override { events.push_back({EngineEvent::TextsChanged, {}}); }
    void muteChanged(bool muted) override { events.push_back({EngineEvent::Mute, {}, muted}); }
    void clipFollowed(const std::string& path) override {
        events.push_back({EngineEvent::Followed, path});
    }

    int count(EngineEvent::Kind kind) const;
    // The clips' course, one line an event: "open <path>", "close", "follow <path>",
    // "fail <path>"; texts and mute left out.
    std::vector<std::string> log() const;

    std::vector<EngineEvent> events;
    std::function<void()> onClosed;  // runs inside the clipClosed handler
};

// Runs the Qt event loop until `done` holds or `timeoutMs` passes; returns done().
bool runUntil(const std::function<bool()>& done, int timeoutMs = 5000);
void runFor(int ms);
// Runs the event loop until `done` holds, for as long as `progress` keeps changing: a
// slow machine only takes longer, while a stream that stands still for `stallMs` fails.
bool runWhileAdvancing(const std::function<bool()>& done, const std::function<int64_t()>& progress,
                       int stallMs = 5000);

// Tagged tone files, made once per test run in a shared temporary folder.
inline const testmedia::ToneTags kTags = {"제목 Title", "Artist 가수", "(c) 2026 저작권"};
std::string mediaFile(const std::string& extension, double seconds = 1.0);
// The whole file, as a server would send it.
std::string bytesOf(const std::string& path);
// A fresh, empty folder for files a test makes itself.
std::string scratchDir();

// What an engine whose sink is `convert` and a file was handed, as fast as it decodes, for
// `first` and, when given, `second` following it, with the events on the way. The file is
// read once the clips have closed, or one failed, or nothing has moved for a long time.
struct RawPlay {
    testmedia::Bytes bytes;
    std::vector<std::string> log;
    bool ended = false;                      // every clip closed, none failed
    std::string error;                       // the engine's last
    std::vector<int16_t> samples16() const;  // of a 16-bit little-endian format
};
RawPlay playToRaw(const std::string& convert, const std::string& first,
                  const std::string& second = {});

// A stream tried again after a fraction of a second, not after the user's two.
inline const StreamTimings kQuickRetries{3, std::chrono::milliseconds(250),
                                         std::chrono::milliseconds(10000),
                                         std::chrono::milliseconds(15000)};

// The build's probe programs: the player's, and one a test can make fail (tests/probe).
inline const std::string kProbeProgram = WAVELON_TEST_PROBE;
inline const std::string kFaultyProbe = WAVELON_TEST_FAULTY_PROBE;

// An engine on a fake sink that keeps real time, with a recording listener.
class EngineTest : public ::testing::Test {
protected:
    explicit EngineTest(const std::string& sink = "fakesink sync=true", StreamTimings timings = {},
                        const std::string& probe = kProbeProgram)
        : engine(sink, timings, {}, probe) {
        engine.setListener(&listener);
    }

    // Sets the path, starts and waits for clipOpened. A sanitized build on two busy cores
    // can take over 5 s to load a sound font, so the wait is long; nothing here is timed.
    bool startAndOpen(const std::string& path, int timeoutMs = 20000);
    // Waits while the play position moves; fails when it stands still for stallMs.
    bool waitForClose(int stallMs = 5000);

    GstPlaybackEngine engine;
    RecordingListener listener;
};

}  // namespace wavelon::enginetest
