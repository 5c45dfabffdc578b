#pragma once

#include "engine/PlaybackEngine.h"
#include "engine/gst/ClipFacts.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace wavelon {

class BusRelay;

// ID3 texts that are not UTF-8 are, for this player's users, mostly in the Korean code
// page: tells GStreamer to try it before Latin-1 (a choice already made in the
// environment stands). Call it first thing in main, before any thread starts (the Qt
// application starts some), since changing the environment races with threads reading it.
void preferKoreanTagEncoding();

// The engine on one GStreamer playbin, audio only.
//
// Create, use and destroy it on the UI thread, which must run a Qt event loop: the
// pipeline's messages reach it there through BusRelay, never on a streaming thread.
// Every start of a source begins a new generation; messages of an older one are
// dropped, so nothing of a stopped or replaced clip reaches the listener.
//
// clipOpened comes once per start, when the pipeline has prerolled and plays (for a
// source paused before that, when it is resumed); clipClosed when the clip has played
// to its end or broke after it opened, after which the engine is stopped. A source
// that fails before clipOpened (also for want of an audio output: the platform's
// fallback to a silent dummy sink counts as none) stops the engine and raises
// clipFailed from the event loop. The reason of a failure is kept in lastError().
// muteChanged is raised inside setMuted and setVolume, when the state changes.
//
// No call waits for the pipeline: starting, pausing and seeking are asynchronous, and
// stopping only joins the streaming threads.
class GstPlaybackEngine final : public PlaybackEngine, public VolumeControl {
public:
    // audioSink: a launch description of the sink to use ("fakesink sync=true"); empty
    // for the platform's default output. Throws std::runtime_error when GStreamer has
    // no playbin (the base plug-ins are missing).
    explicit GstPlaybackEngine(const std::string& audioSink = {});
    ~GstPlaybackEngine() override;

    GstPlaybackEngine(const GstPlaybackEngine&) = delete;
    GstPlaybackEngine& operator=(const GstPlaybackEngine&) = delete;

    void setListener(PlaybackListener* listener) override { listener_ = listener; }
    void setPath(const std::string& path) override { path_ = path; }
    void stop() override;
    bool canStart() const override;
    void start() override;
    void pause() override;
    int32_t positionMs() const override;
    int32_t playState() const override;
    int32_t lengthMs() const override;
    std::string clipTitle() const override { return facts_.title(); }
    std::string clipAuthor() const override { return facts_.author(); }
    std::string clipRights() const override { return facts_.rights(); }
    int32_t bitRate() const override { return facts_.bitRate(); }
    bool isStereo() const override { return facts_.isStereo(); }
    bool isMuted() const override { return muted_; }
    void setMuted(bool muted) override;
    void seekMs(int32_t timeMs) override;

    double volume() const override { return volume_; }
    void setVolume(double volume) override;
    void addVolumeObserver(VolumeObserver* observer) override;
    void removeVolumeObserver(VolumeObserver* observer) override;

    // Why the last source could not be played; "" when it opened without a fault.
    const std::string& lastError() const { return lastError_; }

private:
    enum class Phase { Stopped, Opening, Playing, Paused };

    void openSource();
    void shutDownPipeline();
    void fail(const std::string& reason);
    void failBeforeOpen(PlaybackFailure cause, const std::string& reason);
    bool outputOpens() const;
    void handleMessage(uint64_t generation, GstMessage* message);
    void onError(GstMessage* message);
    void onStateChanged(GstMessage* message);
    void onAsyncDone();
    void onEndOfStream();
    void raiseClipOpened();
    void seekPipeline(int32_t timeMs);
    bool decodesCompressedAudio() const;
    GstCaps* fileType() const;
    void takeFileAverageBitRate();
    void applyVolume();

    static void onSourceSetup(GstElement* playbin, GstElement* source, gpointer engine);
    static void onElementSetup(GstElement* playbin, GstElement* element, gpointer engine);

    GstElement* playbin_ = nullptr;
    GstElement* audioSink_ = nullptr;  // owned by playbin_
    bool defaultOutput_ = false;       // audioSink_ is the platform's automatic choice
    std::unique_ptr<BusRelay> relay_;
    PlaybackListener* listener_ = nullptr;

    std::string path_;
    std::string sourcePath_;  // the path the pipeline was started with
    std::string sourceFile_;  // the file it reads; "" when it plays from memory
    Phase phase_ = Phase::Stopped;
    uint64_t generation_ = 0;
    bool opened_ = false;     // clipOpened raised for this source
    bool prerolled_ = false;  // the pipeline can take a seek
    bool seekable_ = true;    // false for a file whose demuxer would stall on a seek
    std::optional<int32_t> pendingSeekMs_;
    std::optional<int32_t> seekingToMs_;  // reported as the position until the seek is done
    mutable int32_t lengthMs_ = 0;
    ClipFacts facts_;
    std::string lastError_;

    bool muted_ = false;
    double volume_ = 1.0;
    std::vector<VolumeObserver*> volumeObservers_;

    // read by the source-setup callback, which may run on a streaming thread
    std::mutex memoryMutex_;
    std::shared_ptr<const std::vector<uint8_t>> memory_;
};

}  // namespace wavelon
