#pragma once

#include "engine/gst/StreamGuard.h"

#include <gst/gst.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace wavelon {

// The player's one playbin: audio only, the volume applied in the pipeline, sinks of its
// own for pictures and texts, the audio sink asked for; and the questions the engine
// asks of it. UI thread, but for the hooks.
class Playbin {
public:
    // Run on streaming threads.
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

    GstElement* element() const { return playbin_; }
    GstElement* audioSink() const { return audioSink_; }
    bool isSource(GstMessage* message) const {
        return GST_MESSAGE_SRC(message) == GST_OBJECT(playbin_);
    }

    // False when the pipeline refused the change.
    bool setState(GstState state);
    // A state change (a pause waiting for its preroll) has not completed yet.
    bool changingState() const;
    void setUri(const std::string& uri);
    // A flushing, accurate seek; false when the pipeline refused it.
    bool seek(int32_t timeMs);
    void applyVolume(double volume, bool muted);
    // A stream's source is set: what it leads to stays on the network (StreamGuard).
    void keepToNetwork(bool on) { guard_.keepToNetwork(on); }

    // 0 while unknown.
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
    Playbin(GstElement* playbin, Hooks hooks) : playbin_(playbin), hooks_(std::move(hooks)) {}

    static void onSourceSetup(GstElement* playbin, GstElement* source, gpointer self);
    static void onElementSetup(GstElement* playbin, GstElement* element, gpointer self);
    static void onAboutToFinish(GstElement* playbin, gpointer self);
    static GstPadProbeReturn onSinkData(GstPad* pad, GstPadProbeInfo* info, gpointer self);

    GstElement* playbin_;
    const Hooks hooks_;
    GstElement* audioSink_ = nullptr;  // owned by playbin_
    bool defaultOutput_ = false;       // audioSink_ is the platform's automatic choice
    StreamGuard guard_;
};

}  // namespace wavelon
