#pragma once

#include "engine/gst/SourceResolver.h"

#include <gst/gst.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <string>

namespace wavelon {

// The path to play straight after the open clip, and playbin's side of the join.
//
// The UI thread sets the path whenever its answer changes; playbin's about-to-finish
// (a streaming thread) takes the uri at once, never waiting on the UI thread. The
// sink's probe then tells the UI thread, through bus messages, when the following
// source's stream begins at the sink and when its first sound arrives there. A path
// changed after its uri was handed turns the following stream into the clip's end.
class GaplessFollow {
public:
    struct Next {
        std::string path;
        SourceResolution resolution;
        std::string uri;      // "" where it cannot join: opened at the clip's end instead
        bool probed = false;  // the probe said the file plays: its uri may be handed
    };

    // posted on playbin's bus from the sink's probe
    static constexpr const char* kBegins = "wavelon-following-begins";
    static constexpr const char* kPlays = "wavelon-following-plays";

    // UI thread. True when `path` is what follows already (nothing to resolve).
    bool follows(const std::string& path) const;
    // UI thread. Replaces the path after the clip; nullopt for none.
    void set(std::optional<Next> next);
    // UI thread. The probe said `path` plays: if it still follows, its uri may be handed.
    void probedOk(const std::string& path);
    // UI thread, once no streaming thread of the source is left: forgets it all.
    void clear();

    // UI thread. The path after the clip, unless it was dropped after its uri was handed.
    const Next* next() const;
    // UI thread. playbin was given the uri and will play it after the clip.
    bool handed() const;
    // UI thread. The following source's stream reached the sink: its tags come next.
    void beginsAtSink() { factsTaken_ = true; }
    bool factsTaken() const { return factsTaken_; }
    // UI thread. Its first sound reached the sink: the follow is over; its path is returned.
    std::optional<Next> take();

    // playbin's about-to-finish, on a streaming thread: hands it the uri, if any.
    void aboutToFinish(GstElement* playbin);
    // The audio sink's probe, on a streaming thread.
    GstPadProbeReturn sinkData(GstElement* playbin, GstPadProbeInfo* info);

private:
    // UI thread
    std::optional<Next> next_;
    bool factsTaken_ = false;

    // shared with the streaming threads; cleared only once the source's threads are
    // gone, so the uri always belongs to the source that asks
    mutable std::mutex mutex_;
    std::string uri_;
    bool handed_ = false;
    // the probe's side: set once the uri was handed, until the following source sounds
    std::atomic<bool> armed_{false};
    std::atomic<bool> streamBegun_{false};
    std::atomic<bool> dropped_{false};  // the sink gets an end in place of that stream
    std::atomic<bool> ended_{false};
};

}  // namespace wavelon
