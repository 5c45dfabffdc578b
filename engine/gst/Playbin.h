#pragma once

#include "engine/gst/StateWorker.h"
#include "engine/gst/StreamGuard.h"

#include <gst/gst.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace wavelon {

// The player's one playbin: audio only, the volume applied in the pipeline, sinks of its
// own for pictures and texts, the audio sink asked for; and the questions the engine
// asks of it. UI thread, but for the hooks.
//
// State changes and seeks run on the pipeline's own worker thread, and the caller waits
// for them only a short while: one that takes longer goes on there by itself. A halt
// that does not come back in time leaves that playbin to its worker, which frees it if
// the change ever ends, and a fresh one set up the same way takes its place; nothing of
// the old one reaches the hooks again.
class Playbin {
public:
    // Run on streaming threads and the worker.
    struct Hooks {
        std::function<void(GstElement* source)> sourceSetup;
        std::function<void()> aboutToFinish;
        std::function<GstPadProbeReturn(GstPadProbeInfo* info)> sinkData;
    };

    // audioSink: a launch description, or empty for the platform's default output.
    // nullptr when GStreamer has no playbin; `error` tells of a sink that did not parse.
    static std::unique_ptr<Playbin> make(const std::string& audioSink, Hooks hooks,
                                         std::string& error);
    ~Playbin();
    Playbin(const Playbin&) = delete;
    Playbin& operator=(const Playbin&) = delete;

    // The current playbin: it changes when a halt leaves one behind.
    GstElement* element() const { return playbin_; }
    GstElement* audioSink() const { return audioSink_; }
    bool isSource(GstMessage* message) const {
        return GST_MESSAGE_SRC(message) == GST_OBJECT(playbin_);
    }

    // False when the pipeline refused the change; true too when it was still going on
    // after the wait (a refusal then comes as an error on the bus).
    bool setState(GstState state);
    // To NULL: the source set stays. True when the playbin did not come back in time and
    // a fresh one, with the same source, volume and hooks, took its place (its bus is
    // another).
    bool halt();
    // A state change (a pause waiting for its preroll) has not completed yet.
    bool changingState() const;
    void setUri(const std::string& uri);
    // A flushing, accurate seek; false when the pipeline refused it, true too when it was
    // still going on after the wait.
    bool seek(int32_t timeMs);
    void applyVolume(double volume, bool muted);
    // A stream's source is set: what it leads to stays on the network (StreamGuard).
    void keepToNetwork(bool on) { guard_.keepToNetwork(on); }

    // 0 while unknown. Unknown too while a change goes on past its wait: playbin answers
    // only once it is done.
    int32_t positionMs() const;
    // Leaves timeMs as it was while unknown.
    bool positionMs(int32_t& timeMs) const;
    int32_t durationMs() const;
    int audioStreams() const;
    // The caps decoded for the first audio stream, or nullptr; the caller unrefs them.
    GstCaps* decodedCaps() const;
    bool decodesCompressedAudio() const;
    // The type the type finder at the head of the decoding chain found, or nullptr.
    GstCaps* fileType() const;
    // The platform's output fell back to a silent dummy sink: to the user, no output.
    bool playsIntoDummy() const;
    // The output opens on its own (told from a source the pipeline cannot read).
    bool outputOpens() const;

private:
    // What one playbin's signals and sink probe reach: this, until it is left behind.
    // Owned by that playbin, so it lives as long as anything can call it.
    struct Wiring;

    Playbin(std::string audioSink, Hooks hooks)
        : audioSinkDescription_(std::move(audioSink)), hooks_(std::move(hooks)) {}
    // Makes playbin_ and its audio sink; false when GStreamer has no playbin.
    bool assemble(std::string& error);
    // What position and length are asked of.
    GstElement* answering() const;
    // Runs a change on the worker; nullopt when it did not come back in time.
    std::optional<bool> onWorker(std::function<bool(GstElement*)> change);
    static void leaveBehind(std::unique_ptr<StateWorker> worker, GstElement* playbin);

    static void onSourceSetup(GstElement* playbin, GstElement* source, gpointer wiring);
    static void onElementSetup(GstElement* playbin, GstElement* element, gpointer wiring);
    static void onAboutToFinish(GstElement* playbin, gpointer wiring);
    static GstPadProbeReturn onSinkData(GstPad* pad, GstPadProbeInfo* info, gpointer wiring);

    const std::string audioSinkDescription_;
    const Hooks hooks_;
    GstElement* playbin_ = nullptr;
    Wiring* wiring_ = nullptr;         // owned by playbin_
    GstElement* audioSink_ = nullptr;  // owned by playbin_
    bool defaultOutput_ = false;       // audioSink_ is the platform's automatic choice
    StreamGuard guard_;
    std::unique_ptr<StateWorker> worker_;
    // given again to a fresh playbin
    std::string uri_;
    double volume_ = 1.0;
    bool muted_ = false;
};

}  // namespace wavelon
