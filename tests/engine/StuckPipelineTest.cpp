// Pipelines whose streaming thread or open() does not come back, and clips that give no
// sound: the engine's calls still return, the clip fails naming its file, the next plays.
#include "EngineFixture.h"

#include <gst/gst.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

namespace wavelon::enginetest {
namespace {

// The gates' common state. Never freed: a streaming thread held in a gate outlives the
// test's statics at exit.
struct GateState {
    std::mutex mutex;
    std::condition_variable changed;
    bool armed = false;     // a gate that takes a buffer now holds it
    bool released = false;  // every held gate lets go
    int held = 0;
    int alive = 0;
    GstElement* newest = nullptr;  // the gate of the playbin made last
};
GateState& gates() {
    static auto* state = new GateState;
    return *state;
}

// An element that, armed, holds the streaming thread in its chain function, as a stuck
// parser does, until released; the pads' stream locks stay taken meanwhile.
struct TestGate {
    GstElement parent;
    GstPad* sink;
    GstPad* src;
    bool holding;
};
struct TestGateClass {
    GstElementClass parent_class;
};

G_DEFINE_TYPE(TestGate, test_gate, GST_TYPE_ELEMENT)

GstStaticPadTemplate gateSink =
    GST_STATIC_PAD_TEMPLATE("sink", GST_PAD_SINK, GST_PAD_ALWAYS, GST_STATIC_CAPS_ANY);
GstStaticPadTemplate gateSrc =
    GST_STATIC_PAD_TEMPLATE("src", GST_PAD_SRC, GST_PAD_ALWAYS, GST_STATIC_CAPS_ANY);

GstFlowReturn gateChain(GstPad*, GstObject* parent, GstBuffer* buffer) {
    auto* self = reinterpret_cast<TestGate*>(parent);
    GateState& state = gates();
    {
        std::unique_lock lock(state.mutex);
        if (state.armed && !state.released) self->holding = true;
        if (self->holding) {
            ++state.held;
            state.changed.notify_all();
            state.changed.wait(lock, [&] { return state.released; });
            --state.held;
        }
    }
    return gst_pad_push(self->src, buffer);
}

void test_gate_init(TestGate* self) {
    self->sink = gst_pad_new_from_static_template(&gateSink, "sink");
    gst_pad_set_chain_function(self->sink, gateChain);
    GST_PAD_SET_PROXY_CAPS(self->sink);
    GST_PAD_SET_PROXY_ALLOCATION(self->sink);
    self->src = gst_pad_new_from_static_template(&gateSrc, "src");
    GST_PAD_SET_PROXY_CAPS(self->src);
    gst_element_add_pad(GST_ELEMENT(self), self->sink);
    gst_element_add_pad(GST_ELEMENT(self), self->src);
    self->holding = false;
    std::lock_guard lock(gates().mutex);
    ++gates().alive;
    gates().newest = GST_ELEMENT(self);
}

void gateFinalize(GObject* object) {
    {
        std::lock_guard lock(gates().mutex);
        --gates().alive;
        if (gates().newest == GST_ELEMENT(object)) gates().newest = nullptr;
    }
    gates().changed.notify_all();
    G_OBJECT_CLASS(test_gate_parent_class)->finalize(object);
}

void test_gate_class_init(TestGateClass* klass) {
    G_OBJECT_CLASS(klass)->finalize = gateFinalize;
    auto* element = GST_ELEMENT_CLASS(klass);
    gst_element_class_add_static_pad_template(element, &gateSink);
    gst_element_class_add_static_pad_template(element, &gateSrc);
    gst_element_class_set_static_metadata(element, "Test gate", "Filter", "Holds buffers", "tests");
}

// Ends the test run when the call it guards does not come back in `ms`: a hang fails.
class HangGuard {
public:
    HangGuard(const char* call, int ms)
        : watcher_([this, call, ms] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return back_; })) {
                  std::fprintf(stderr, "%s did not come back in %d ms\n", call, ms);
                  std::_Exit(1);
              }
          }) {}
    ~HangGuard() {
        {
            std::lock_guard lock(mutex_);
            back_ = true;
        }
        done_.notify_all();
        watcher_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool back_ = false;
    std::thread watcher_;
};

constexpr int kCallBound = 10000;  // far past the engine's own wait of a fraction of a second
// A clip's first sound can take over a second in a sanitized build on a busy machine:
// the short limit is set once it plays.
constexpr std::chrono::milliseconds kOpeningLimit{20000};
constexpr std::chrono::milliseconds kShortLimit{600};

class StuckPipelineTest : public EngineTest {
protected:
    StuckPipelineTest() : EngineTest("testgate ! fakesink sync=true") {
        static const bool registered =
            gst_element_register(nullptr, "testgate", GST_RANK_NONE, test_gate_get_type());
        EXPECT_TRUE(registered);
        std::lock_guard lock(gates().mutex);
        gates().armed = false;
        gates().released = false;
    }

    static void setArmed(bool armed) {
        std::lock_guard lock(gates().mutex);
        gates().armed = armed;
    }
    static bool gatesAre(const std::function<bool(const GateState&)>& holds) {
        return runUntil(
            [&] {
                std::lock_guard lock(gates().mutex);
                return holds(gates());
            },
            20000);
    }
    static bool waitForHeld(int count) {
        return gatesAre([count](const GateState& state) { return state.held == count; });
    }
    // The pipelines left behind were freed once their threads let go: only the current
    // one's gate is left. A writer that comes and goes lets each open of `fifo` return
    // with nothing to read.
    static bool releaseAndWaitForTheLeftBehindToGo(const std::string& fifo = {}) {
        {
            std::lock_guard lock(gates().mutex);
            gates().released = true;
        }
        gates().changed.notify_all();
        return gatesAre([&](const GateState& state) {
            if (!fifo.empty()) {
                if (const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0)
                    ::close(writer);
            }
            return state.alive == 1;
        });
    }

    // The pipeline the newest gate plays in, once it plays; the caller unrefs it.
    static GstObject* newestPipeline() {
        GstObject* object = nullptr;
        {
            std::lock_guard lock(gates().mutex);
            object = GST_OBJECT(gst_object_ref(gates().newest));
        }
        while (GstObject* parent = gst_object_get_parent(object)) {
            gst_object_unref(object);
            object = parent;
        }
        return object;
    }

    std::string copyOf(const std::string& song, const std::string& name) {
        const std::string path = dir_ + "/" + name;
        std::filesystem::copy_file(song, path);
        return path;
    }

    const std::string dir_ = scratchDir();
    const std::string song = mediaFile("wav", 1.0);
};

// A streaming thread stuck in an element makes the change to NULL wait for it: stop and
// the start of the next file leave that pipeline behind. Neither it nor its thread,
// still held at exit, takes anything down.
TEST_F(StuckPipelineTest, AStreamingThreadThatDoesNotComeBack_StopAndTheNextStartReturn) {
    engine.setVolume(0.25);
    engine.setMuted(true);
    for (const bool stopFirst : {true, false}) {
        SCOPED_TRACE(stopFirst ? "stop, then start" : "start of the next");
        setArmed(true);
        engine.setPath(song);
        engine.start();
        ASSERT_TRUE(waitForHeld(stopFirst ? 1 : 2));
        setArmed(false);
        if (stopFirst) {
            HangGuard guard("stop()", kCallBound);
            engine.stop();
            EXPECT_EQ(engine.playState(), PlayState::Stopped);
        }
        const std::string next = mediaFile("ogg", 1.0);
        {
            HangGuard guard("start()", kCallBound);
            engine.setPath(next);
            engine.start();
        }
        const int opened = listener.count(EngineEvent::Opened);
        ASSERT_TRUE(runUntil([&] { return listener.count(EngineEvent::Opened) > opened; }, 20000));
        EXPECT_EQ(listener.events.back().location, next);
        // the fresh pipeline took the volume and the mute
        GstObject* fresh = newestPipeline();
        gdouble volume = 1.0;
        gboolean muted = FALSE;
        g_object_get(fresh, "volume", &volume, "mute", &muted, nullptr);
        gst_object_unref(fresh);
        EXPECT_LT(volume, 0.25);  // as the ear hears it, cubed
        EXPECT_TRUE(muted);
        ASSERT_TRUE(waitForClose());
        EXPECT_EQ(listener.count(EngineEvent::Failed), 0);
    }
}

// A FIFO put in place of the file after the checks blocks GStreamer's open(); a gate that
// holds the stream while it plays stops its sound. Either fails the clip with its name
// once the limit passes, and the list moves on.
TEST_F(StuckPipelineTest, AClipGivingNoSound_FailsNamingItsFile_AndTheNextClipPlays) {
    for (const bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "a FIFO opened" : "a stall while playing");
        listener.events.clear();
        const std::string clip = copyOf(mediaFile("wav", 4.0), fifo ? "fifo.wav" : "stall.wav");
        engine.setSoundLimit(kOpeningLimit);
        ASSERT_TRUE(startAndOpen(clip)) << engine.lastError();
        engine.setSoundLimit(kShortLimit);
        if (fifo) {
            // the probe's kept answer lets the same file start at once; it is swapped
            // before the event loop lets the pipeline open it
            engine.stop();
            engine.start();
            ASSERT_EQ(::unlink(clip.c_str()), 0);
            ASSERT_EQ(::mkfifo(clip.c_str(), 0600), 0);
        } else {
            setArmed(true);
        }
        {
            // the event loop opens the file: an open on the UI thread would never return;
            // what the status shows asks the pipeline meanwhile, and a volume is set
            HangGuard guard("the event loop", 2 * kCallBound);
            ASSERT_TRUE(runUntil(
                [&] {
                    engine.setVolume(engine.volume() == 0.5 ? 0.6 : 0.5);
                    engine.positionMs();
                    engine.lengthMs();
                    return listener.count(EngineEvent::Failed) == 1;
                },
                kCallBound));
        }
        EXPECT_EQ(listener.events.back().location, clip);
        EXPECT_EQ(int(listener.events.back().cause), int(PlaybackFailure::NotMedia));
        EXPECT_NE(engine.lastError().find(clip), std::string::npos) << engine.lastError();
        EXPECT_EQ(engine.playState(), PlayState::Stopped);
        setArmed(false);

        engine.setSoundLimit(kOpeningLimit);
        ASSERT_TRUE(startAndOpen(song));
        ASSERT_TRUE(waitForClose());
        ASSERT_TRUE(releaseAndWaitForTheLeftBehindToGo(fifo ? clip : std::string()));
        std::lock_guard lock(gates().mutex);
        gates().released = false;
    }
}

// The file after the clip swapped for a FIFO once its probe passed: playbin opens it in a
// streaming thread of its own, holding the lock its queries take. What the status asks
// meanwhile still returns; once the limit passes the clip has ended, and the FIFO tried
// as the next entry fails.
TEST_F(StuckPipelineTest, TheFileAfterTheClipSwappedForAFifo_TheEventLoopGoesOn) {
    const std::string next = copyOf(song, "next.wav");
    engine.setSoundLimit(kOpeningLimit);
    ASSERT_TRUE(startAndOpen(next)) << engine.lastError();  // its probe's answer is kept
    engine.stop();
    ASSERT_TRUE(startAndOpen(mediaFile("wav", 2.0))) << engine.lastError();
    engine.setSoundLimit(kShortLimit);
    engine.setPathAfterClip(next);
    ASSERT_EQ(::unlink(next.c_str()), 0);
    ASSERT_EQ(::mkfifo(next.c_str(), 0600), 0);
    listener.events.clear();
    {
        HangGuard guard("the event loop", 2 * kCallBound);
        ASSERT_TRUE(runUntil(
            [&] {
                engine.setVolume(engine.volume() == 0.5 ? 0.6 : 0.5);
                engine.positionMs();
                engine.lengthMs();
                return listener.count(EngineEvent::Closed) == 1;
            },
            kCallBound));
    }
    // the clip played to its end; nothing followed it
    EXPECT_EQ(listener.events.size(), 1u);
    EXPECT_EQ(listener.count(EngineEvent::Failed), 0);
    EXPECT_EQ(engine.playState(), PlayState::Stopped);
    // tried as the next entry, the FIFO is refused as no file
    engine.setPath(next);
    engine.start();
    ASSERT_TRUE(runUntil([&] { return listener.count(EngineEvent::Failed) == 1; }));
    EXPECT_EQ(listener.events.back().location, next);
    engine.setSoundLimit(kOpeningLimit);
    ASSERT_TRUE(startAndOpen(song));
    ASSERT_TRUE(waitForClose());
    ASSERT_TRUE(releaseAndWaitForTheLeftBehindToGo(next));
    std::lock_guard lock(gates().mutex);
    gates().released = false;
}

TEST_F(StuckPipelineTest, PausedLongerThanTheLimit_TheClipPlaysOnToItsEnd) {
    engine.setSoundLimit(kOpeningLimit);
    ASSERT_TRUE(startAndOpen(mediaFile("wav", 2.0)));
    engine.setSoundLimit(kShortLimit);
    engine.pause();
    runFor(int(3 * kShortLimit.count()));
    engine.start();
    ASSERT_TRUE(waitForClose());
    EXPECT_EQ(listener.count(EngineEvent::Failed), 0) << engine.lastError();
}

}  // namespace
}  // namespace wavelon::enginetest
