#pragma once

#include "engine/PlaybackEngine.h"
#include "engine/gst/ClipFacts.h"
#include "engine/gst/GaplessFollow.h"
#include "engine/gst/RecentPosition.h"
#include "engine/gst/SoundWatch.h"
#include "engine/gst/SourceResolver.h"
#include "engine/gst/StreamSession.h"
#include "engine/probe/ProbeClient.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class QTimer;

namespace wavelon {

class BusRelay;
class Playbin;

// ID3 texts that are not UTF-8 are, for this player's users, mostly in the Korean code
// page: tells GStreamer to try it before Latin-1 (a choice already made in the
// environment stands). Call it first thing in main, before any thread starts (the Qt
// application starts some), since changing the environment races with threads reading it.
void preferKoreanTagEncoding();

// The engine on one GStreamer playbin, audio only.
//
// Create, use and destroy it on the UI thread, which must run a Qt event loop: the
// pipeline's messages reach it there through BusRelay, never on a streaming thread.
// Construction is quick, so the first window can be painted before GStreamer starts:
// GStreamer's initialisation, registry and the media probe's type finders run on a
// thread of their own from then on, and the pipeline is made by preparePipeline or by
// the first start, whichever comes first. Until then it answers as a stopped engine.
// Every start of a source begins a new generation; messages of an older one are
// dropped, so nothing of a stopped or replaced clip reaches the listener.
//
// clipOpened comes once per start, when the pipeline has prerolled and plays (for a
// source paused before that, when it is resumed); clipClosed when the clip has played
// to its end or broke after it opened, after which the engine is stopped. A source
// that fails before clipOpened (also for want of an audio output: the platform's
// fallback to a silent dummy sink counts as none) stops the engine and raises
// clipFailed from the event loop. The reason of a failure is kept in lastError().
//
// An http or https URL plays as a stream: no length, no seeking, the station's name
// from the server's answer, clipTextsChanged at each new song. A stream that drops
// after it opened is tried again (by default up to three times two seconds apart); one
// back in that time plays on as the same clip, otherwise it fails with StreamLost. A
// server that answers with an error or no sound, or does not let the stream play in
// its time (15 s), fails it with StreamUnavailable; so does one that leads anywhere
// but http or https (an HLS playlist naming a local file), a drop once it had opened.
// muteChanged is raised inside setMuted and setVolume, when the state changes.
//
// A local file is first opened by the probe program (ProbeClient), never by the engine
// itself: one it crashes, spins, swells or fails on fails as a source, and one still to
// be probed keeps the engine Opening until the answer comes.
//
// The path set to follow the clip is resolved and probed at once, and playbin's
// about-to-finish takes its uri, once the probe said it plays, without waiting for the
// UI thread. Two files of one kind (both MIDI or
// neither) read as they are join seamlessly: playbin plays the second after the first,
// and when its first sound reaches the sink the engine raises clipClosed, clipFollowed
// and clipOpened. Any other path is opened at the first one's end, and so is one set
// after about-to-finish. A path changed after its uri was handed ends the clip with
// clipClosed alone; a seek after that reopens the clip at the target (playbin would
// seek in the next), still followed by the same path.
//
// A local clip that gives the audio sink no sound for a while after it was asked to play
// (paused time not counted), none at all or none any more, fails with NotMedia, after
// its clipOpened too: a FIFO in place of its file, a parser that spins or is stuck.
//
// No call waits for the pipeline: starting, pausing and seeking are asynchronous, and
// stopping only joins the streaming threads, or leaves a pipeline whose threads do not
// stop in a short while behind, for a fresh one.
class GstPlaybackEngine final : public PlaybackEngine,
                                public VolumeControl,
                                private StreamSession::Owner {
public:
    // audioSink: a launch description of the sink to use ("fakesink sync=true"); empty
    // for the platform's default output. warmUp runs on the warm-up thread once
    // GStreamer is initialised (the player's choice of decoders). probeProgram: the probe
    // program to start with the pipeline.
    explicit GstPlaybackEngine(const std::string& audioSink = {}, StreamTimings timings = {},
                               std::function<void()> warmUp = {},
                               std::string probeProgram = probeProgramBesideThisOne());
    ~GstPlaybackEngine() override;

    GstPlaybackEngine(const GstPlaybackEngine&) = delete;
    GstPlaybackEngine& operator=(const GstPlaybackEngine&) = delete;

    // Makes the pipeline now. False when GStreamer has no playbin (the base plug-ins are
    // missing): the reason is in lastError(), and the engine stays stopped for good.
    bool preparePipeline();
    bool pipelineReady() const { return playbin_ != nullptr; }
    // How long a local clip may give no sound while it is to play.
    void setSoundLimit(std::chrono::milliseconds limit) { soundWatch_.setLimit(limit); }
    // Called after each command and event that may move the position, change the state or
    // the clip's texts: what follows them from outside need not look more often.
    void setChangeListener(std::function<void()> changed) { changed_ = std::move(changed); }

    void setListener(PlaybackListener* listener) override;
    void setPath(const std::string& path) override;
    void stop() override;
    bool canStart() const override;
    void start() override;
    void pause() override;
    void setPathAfterClip(const std::string& path) override;
    int32_t positionMs() const override;
    PlayState playState() const override { return phase_; }
    int32_t lengthMs() const override;
    std::string clipTitle() const override { return facts_.title(); }
    std::string clipAuthor() const override { return facts_.author(); }
    std::string clipRights() const override { return facts_.rights(); }
    std::string stationName() const override {
        return stream_.active() ? stream_.station() : std::string();
    }
    int32_t bitRate() const override { return facts_.bitRate(); }
    bool isStereo() const override { return facts_.isStereo(); }
    bool isMuted() const override { return muted_; }
    void setMuted(bool muted) override;
    void seekMs(int32_t timeMs) override;
    std::vector<std::string> decodedFormatPatterns() const override;

    double volume() const override { return volume_; }
    void setVolume(double volume) override;
    void addVolumeObserver(VolumeObserver* observer) override;
    void removeVolumeObserver(VolumeObserver* observer) override;

    // Why the last source or the pipeline could not be played; "" when it opened
    // without a fault.
    const std::string& lastError() const { return lastError_; }
    // GStreamer's name for the decoder the last source needed and this machine lacks.
    std::string missingDecoder() const override { return missingDecoder_; }
    // A seek was asked and has not landed yet: positionMs reports its target meanwhile.
    bool seeking() const { return seekingToMs_.has_value(); }
    // playbin was handed the uri of the path after the clip and plays it next.
    bool followHanded() const { return follow_.handed(); }

private:
    // Passes the engine's events on to the listener, and forgets the recent position at
    // each change of clip: a clip followed without a gap starts again from 0.
    class Announcer final : public PlaybackListener {
    public:
        explicit Announcer(GstPlaybackEngine& owner) : owner_(owner) {}
        void clipOpened(const std::string& location, const std::string& title) override;
        void clipClosed() override;
        void clipFailed(const std::string& location, PlaybackFailure cause) override;
        void clipTextsChanged() override;
        void muteChanged(bool muted) override;
        void clipFollowed(const std::string& path) override;

    private:
        GstPlaybackEngine& owner_;
    };

    void buildPipeline();
    // Its messages come through the relay: at first, and when a halt left one behind.
    void watchPipelineBus();
    void soundStopped();
    void moved();
    int32_t pipelinePositionMs() const;
    void openSource(SourceResolution resolution);
    bool probedOk(const std::string& uri);
    void probeFailed(const ProbeResult& result);
    void launch(const std::string& uri);
    void probeFollow(const std::string& path, const std::string& file);
    void playPipeline();
    // Sets the pipeline to NULL, or takes a fresh one for a pipeline that does not get
    // there in a short while, and begins a new generation: nothing of what ran reaches
    // the listener. The source stays set, for a stream to be tried again.
    void haltPipeline() override;
    // Halts the pipeline and forgets the source: the engine is stopped.
    void closeSource();
    // Keeps the reason and closes the source.
    void closeWithError(const std::string& reason);
    // The source could not be played: closes it and tells the listener; an open stream
    // is tried again first.
    void sourceFailed(PlaybackFailure cause, const std::string& reason) override;
    void streamLost(const std::string& reason) override;
    void stationChanged() override;
    bool holdsStill() const override;
    void postClipFailed(PlaybackFailure cause);
    void handleMessage(uint64_t generation, GstMessage* message);
    void onError(GstMessage* message);
    void onStateChanged(GstMessage* message);
    void onAsyncDone();
    void onEndOfStream();
    void raiseClipOpened();
    void seekPipeline(int32_t timeMs);
    void takeFileAverageBitRate();
    void applyVolume();
    void reopenAt(int32_t timeMs);
    void takeFollowingFacts();
    void followSeamlessly();
    bool followAtEnd();
    bool openedBeforeFollowing();
    bool beginFollowing();

    // a streaming thread: a memory source is fed, an http source given its time
    void setUpSource(GstElement* source);

    const std::string audioSinkDescription_;
    const std::string probeProgram_;
    // written by warmUp_, so made before it starts
    std::vector<std::string> decodedPatterns_;
    // joined by the first call that needs GStreamer
    mutable std::thread warmUp_;
    bool pipelineFailed_ = false;
    Announcer announcer_{*this};
    PlaybackListener* client_ = nullptr;  // the listener set; listener_ is announcer_
    std::function<void()> changed_;
    mutable RecentPosition recentPosition_;

    std::unique_ptr<Playbin> playbin_;
    std::unique_ptr<BusRelay> relay_;
    // made with the pipeline, after relay_, which its answers are posted through
    std::unique_ptr<ProbeClient> probe_;
    PlaybackListener* listener_ = nullptr;

    std::string path_;
    std::string sourcePath_;  // the path the pipeline was started with
    std::string sourceFile_;  // the file it reads; "" when it plays from memory
    PlayState phase_ = PlayState::Stopped;
    uint64_t generation_ = 0;
    bool opened_ = false;     // clipOpened raised for this source
    bool probing_ = false;    // the source's file waits for the probe's answer
    bool prerolled_ = false;  // the pipeline can take a seek
    bool seekable_ = true;    // false for a file whose demuxer would stall on a seek
    std::optional<int32_t> pendingSeekMs_;
    std::optional<int32_t> seekingToMs_;  // reported as the position until the seek is done
    mutable int32_t lengthMs_ = 0;
    ClipFacts facts_;

    std::string lastError_;
    std::string missingDecoder_;
    StreamSession stream_;

    GaplessFollow follow_;
    bool quietOpen_ = false;  // the open clip was reopened: its clipOpened was raised
    // set by the sink's probe when anything of the source reaches the audio sink
    std::atomic<bool> sinkFed_{false};
    // sound reaching the audio sink, counted by its probe
    std::atomic<uint64_t> sinkSound_{0};
    SoundWatch soundWatch_{[this] { return sinkSound_.load(); }, [this] { soundStopped(); }};

    bool muted_ = false;
    double volume_ = 1.0;
    std::vector<VolumeObserver*> volumeObservers_;

    // read by the source-setup callback, which may run on a streaming thread
    std::mutex memoryMutex_;
    std::shared_ptr<const std::vector<uint8_t>> memory_;
};

}  // namespace wavelon
