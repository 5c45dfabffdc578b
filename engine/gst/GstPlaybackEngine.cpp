#include "engine/gst/GstPlaybackEngine.h"

#include "engine/gst/BusRelay.h"
#include "engine/gst/DecodedFormats.h"
#include "engine/gst/MediaProbe.h"
#include "engine/gst/MemorySource.h"
#include "engine/gst/MidiSynthElement.h"
#include "engine/gst/MissingDecoder.h"
#include "engine/gst/NetworkOnlySource.h"
#include "engine/gst/PipelineErrors.h"
#include "engine/gst/Playbin.h"
#include "engine/gst/PlaybinQueries.h"
#include "engine/gst/SourceResolver.h"
#include "engine/gst/StreamAnswer.h"
#include "engine/gst/StreamGuard.h"
#include "engine/gst/WmaDecoderElement.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

namespace wavelon {

void preferKoreanTagEncoding() {
    // GStreamer keeps Latin-1 for what it cannot convert
    g_setenv("GST_ID3_TAG_ENCODING", "CP949", FALSE);
    g_setenv("GST_ICY_TAG_ENCODING", "CP949", FALSE);
}

GstPlaybackEngine::GstPlaybackEngine(const std::string& audioSink, StreamTimings timings,
                                     std::function<void()> warmUp, std::string probeProgram)
    : audioSinkDescription_(audioSink),
      probeProgram_(std::move(probeProgram)),
      warmUp_([this, warmUp = std::move(warmUp)] {
          if (!gst_is_initialized()) gst_init(nullptr, nullptr);
          if (warmUp) warmUp();
          prepareMediaProbe();
          decodedPatterns_ = wavelon::decodedFormatPatterns();
      }),
      stream_(*this, timings) {}

bool GstPlaybackEngine::preparePipeline() {
    if (playbin_) return true;
    if (pipelineFailed_) return false;
    if (warmUp_.joinable()) warmUp_.join();
    buildPipeline();
    return playbin_ != nullptr;
}

void GstPlaybackEngine::buildPipeline() {
    registerMidiSynthElement();
    registerWmaDecoderElement();
    registerNetworkOnlySource();
    playbin_ = Playbin::make(audioSinkDescription_,
                             {[this](GstElement* source) { setUpSource(source); },
                              [this] { follow_.aboutToFinish(playbin_->element()); },
                              [this](GstPadProbeInfo* info) {
                                  sinkFed_ = true;
                                  if (GST_PAD_PROBE_INFO_TYPE(info) &
                                      (GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_BUFFER_LIST))
                                      ++sinkSound_;
                                  return follow_.sinkData(playbin_->element(), info);
                              }},
                             lastError_);
    if (!playbin_) {
        pipelineFailed_ = true;
        lastError_ = "GStreamer has no playbin element";
        return;
    }
    watchPipelineBus();
    probe_ = std::make_unique<ProbeClient>(ProbeLimits{}, probeProgram_);
    applyVolume();
}

void GstPlaybackEngine::watchPipelineBus() {
    GstBus* bus = gst_element_get_bus(playbin_->element());
    if (relay_) {
        relay_->watch(bus);
    } else {
        relay_ = std::make_unique<BusRelay>(bus, [this](uint64_t generation, GstMessage* message) {
            handleMessage(generation, message);
        });
    }
    gst_object_unref(bus);
}

GstPlaybackEngine::~GstPlaybackEngine() {
    // its thread posts through relay_: gone before it
    probe_.reset();
    if (warmUp_.joinable()) warmUp_.join();
    // to NULL, or left behind when that does not come back in time: the exit never waits
    playbin_.reset();
    relay_.reset();
}

void GstPlaybackEngine::setListener(PlaybackListener* listener) {
    client_ = listener;
    listener_ = listener ? &announcer_ : nullptr;
}

void GstPlaybackEngine::setPath(const std::string& path) {
    path_ = path;
    moved();
}

void GstPlaybackEngine::moved() {
    recentPosition_.forget();
    if (changed_) changed_();
}

void GstPlaybackEngine::stop() {
    moved();
    if (!playbin_) return;  // nothing was ever started
    if (phase_ == PlayState::Stopped) {
        relay_->setGeneration(++generation_);  // a failure still on its way is dropped
        return;
    }
    closeSource();
}

bool GstPlaybackEngine::canStart() const {
    return !path_.empty() && !pipelineFailed_ &&
           (phase_ == PlayState::Stopped || phase_ == PlayState::Paused);
}

void GstPlaybackEngine::start() {
    moved();
    if (path_.empty() || !preparePipeline()) return;
    if (phase_ == PlayState::Paused && path_ == sourcePath_) {
        phase_ = opened_ ? PlayState::Playing : PlayState::Opening;
        if (probing_) return;  // the probe's answer starts it
        if (stream_.reconnecting()) {
            stream_.retry();
        } else if (!stream_.buffering()) {
            // a stream still filling its buffer plays once it is full
            playbin_->setState(GST_STATE_PLAYING);
            if (!stream_.active()) soundWatch_.play();
        }
        return;
    }
    openSource(resolveSource(path_));
}

void GstPlaybackEngine::pause() {
    moved();
    if (phase_ != PlayState::Opening && phase_ != PlayState::Playing) return;
    phase_ = PlayState::Paused;
    soundWatch_.hold();
    if (probing_) return;  // nothing is in the pipeline yet
    if (stream_.reconnecting()) {
        stream_.giveUpAttempt();  // resuming makes a new one at once
        return;
    }
    playbin_->setState(GST_STATE_PAUSED);
}

void GstPlaybackEngine::setPathAfterClip(const std::string& path) {
    if (phase_ == PlayState::Stopped || follow_.follows(path)) return;
    if (path.empty()) {
        follow_.set(std::nullopt);
        return;
    }
    // Resolving reads the file's head on the UI thread: it refuses what is not a
    // regular file before it opens anything, so a FIFO or device cannot block it.
    GaplessFollow::Next next{path, resolveSource(path), {}};
    const auto& source = next.resolution.source;
    // memory sources are set per pipeline start, not per source, and a stream's end is
    // most often a drop, tried again before anything follows: only a file read from its
    // file joins a file
    if (!stream_.active() && source && source->memory.empty() && source->streamUrl.empty() &&
        playbin_->audioSink() && gstreamerPlays(source->filePath)) {
        if (gchar* uri = gst_filename_to_uri(source->filePath.c_str(), nullptr)) {
            next.uri = uri;
            g_free(uri);
        }
    }
    const std::string file = next.uri.empty() ? std::string() : source->filePath;
    if (!file.empty()) {
        const auto kept = probe_->cachedResult(file);
        next.probed = kept && kept->outcome == ProbeOutcome::Ok;
    }
    const bool toProbe = !file.empty() && !next.probed;
    follow_.set(std::move(next));
    // handed once the probe passes it, else opened at the clip's end; none is left to
    // follow when playbin took the path before
    if (toProbe && follow_.next()) probeFollow(path, file);
}

void GstPlaybackEngine::probeFollow(const std::string& path, const std::string& file) {
    const uint64_t generation = generation_;
    probe_->probe(file, [this, generation, path](const std::string&, const ProbeResult& result) {
        if (result.outcome != ProbeOutcome::Ok) return;
        QMetaObject::invokeMethod(
            relay_.get(),
            [this, generation, path] {
                if (generation == generation_) follow_.probedOk(path);
            },
            Qt::QueuedConnection);
    });
}

int32_t GstPlaybackEngine::positionMs() const {
    if (phase_ == PlayState::Stopped) return 0;
    if (stream_.active()) return stream_.positionMs();
    if (seekingToMs_) return *seekingToMs_;
    if (phase_ != PlayState::Playing) {
        recentPosition_.forget();
        return pipelinePositionMs();
    }
    const auto now = RecentPosition::Clock::now();
    if (const auto recent = recentPosition_.at(now)) {
        // moved on past the end, it would show more than the clip holds
        const int32_t length = lengthMs();
        return length > 0 ? std::min(*recent, length) : *recent;
    }
    const int32_t position = pipelinePositionMs();
    recentPosition_.taken(position, now);
    return position;
}

int32_t GstPlaybackEngine::pipelinePositionMs() const { return playbin_->positionMs(); }

int32_t GstPlaybackEngine::lengthMs() const {
    if (phase_ == PlayState::Stopped || stream_.active()) return 0;
    if (lengthMs_ == 0) {
        lengthMs_ = playbin_->durationMs();
    }
    return lengthMs_;
}

void GstPlaybackEngine::setMuted(bool muted) {
    if (muted == muted_) return;
    muted_ = muted;
    applyVolume();
    if (listener_) listener_->muteChanged(muted_);
}

// Waits for GStreamer's initialisation, not for the pipeline.
std::vector<std::string> GstPlaybackEngine::decodedFormatPatterns() const {
    if (warmUp_.joinable()) warmUp_.join();
    return decodedPatterns_;
}

void GstPlaybackEngine::seekMs(int32_t timeMs) {
    moved();
    if (phase_ == PlayState::Stopped || !seekable_) return;
    timeMs = std::max(timeMs, 0);
    if (const int32_t length = lengthMs(); length > 0) timeMs = std::min(timeMs, length);
    if (follow_.handed()) {
        // playbin would seek in the source it was given to play next
        reopenAt(timeMs);
        return;
    }
    // while a pause settles, its own ASYNC_DONE would be taken for the seek's landing
    if (!prerolled_ || playbin_->changingState()) {
        pendingSeekMs_ = timeMs;
        seekingToMs_ = timeMs;
        return;
    }
    seekPipeline(timeMs);
}

// The open clip again, from timeMs, raising no second clipOpened; the same path follows
// it.
void GstPlaybackEngine::reopenAt(int32_t timeMs) {
    const bool paused = phase_ == PlayState::Paused;
    const std::string wanted = path_;
    const std::string after = follow_.next() ? follow_.next()->path : std::string();
    path_ = sourcePath_;
    openSource(resolveSource(sourcePath_));
    path_ = wanted;
    if (phase_ == PlayState::Stopped) return;  // it failed
    setPathAfterClip(after);
    quietOpen_ = true;
    pendingSeekMs_ = timeMs;
    seekingToMs_ = timeMs;
    if (paused) {
        if (!probing_) playbin_->setState(GST_STATE_PAUSED);
        phase_ = PlayState::Paused;
    }
}

void GstPlaybackEngine::setVolume(double volume) {
    volume = std::clamp(volume, 0.0, 1.0);
    if (volume == volume_) return;
    volume_ = volume;
    applyVolume();
    setMuted(false);
    const auto observers = volumeObservers_;  // an observer may remove itself
    for (VolumeObserver* observer : observers) observer->volumeChanged(volume_);
}

void GstPlaybackEngine::addVolumeObserver(VolumeObserver* observer) {
    if (std::find(volumeObservers_.begin(), volumeObservers_.end(), observer) ==
        volumeObservers_.end()) {
        volumeObservers_.push_back(observer);
    }
}

void GstPlaybackEngine::removeVolumeObserver(VolumeObserver* observer) {
    volumeObservers_.erase(std::remove(volumeObservers_.begin(), volumeObservers_.end(), observer),
                           volumeObservers_.end());
}

void GstPlaybackEngine::openSource(SourceResolution resolution) {
    closeSource();
    lastError_.clear();
    missingDecoder_.clear();
    sourcePath_ = path_;
    facts_.reset(resolution.source ? resolution.source->tags : FileTags{});
    seekable_ = resolution.source && resolution.source->seekable;
    stream_.begin(playbin_.get(), resolution.source ? resolution.source->streamUrl : std::string());
    if (!resolution.source) {
        sourceFailed(resolution.cause, resolution.error);
        return;
    }

    std::string uri = kMemorySourceUri;
    sourceFile_.clear();
    if (stream_.active()) {
        uri = resolution.source->streamUrl;
    } else if (!resolution.source->memory.empty()) {
        std::lock_guard lock(memoryMutex_);
        memory_ =
            std::make_shared<const std::vector<uint8_t>>(std::move(resolution.source->memory));
    } else {
        GError* error = nullptr;
        gchar* fileUri = gst_filename_to_uri(resolution.source->filePath.c_str(), &error);
        if (!fileUri) {
            const std::string reason =
                error ? error->message : "no URI for " + resolution.source->filePath;
            if (error) g_error_free(error);
            sourceFailed(PlaybackFailure::Missing, reason);
            return;
        }
        uri = fileUri;
        g_free(fileUri);
        sourceFile_ = resolution.source->filePath;
        if (!probedOk(uri)) return;
    }
    launch(uri);
}

// True when the probe said the source's file plays; otherwise the source failed, or
// waits Opening for the probe, whose answer launches or fails it.
bool GstPlaybackEngine::probedOk(const std::string& uri) {
    if (const auto kept = probe_->cachedResult(sourceFile_)) {
        if (kept->outcome == ProbeOutcome::Ok) return true;
        probeFailed(*kept);
        return false;
    }
    phase_ = PlayState::Opening;
    probing_ = true;
    const uint64_t generation = generation_;
    probe_->probe(sourceFile_,
                  [this, generation, uri](const std::string&, const ProbeResult& result) {
                      QMetaObject::invokeMethod(
                          relay_.get(),
                          [this, generation, uri, result] {
                              // a stop or another source meanwhile began a new generation
                              if (generation != generation_ || !probing_) return;
                              probing_ = false;
                              if (result.outcome == ProbeOutcome::Ok) {
                                  launch(uri);
                              } else {
                                  probeFailed(result);
                              }
                          },
                          Qt::QueuedConnection);
                  });
    return false;
}

void GstPlaybackEngine::probeFailed(const ProbeResult& result) {
    // A probe that did not come back alive met what would take the player down: the file
    // is damaged. One that answered met what the engine would have met on opening it,
    // and says so in the engine's own terms.
    if (result.outcome != ProbeOutcome::Failed) {
        sourceFailed(PlaybackFailure::Damaged, sourceFile_ + ": " + result.reason);
        return;
    }
    missingDecoder_ = result.missingDecoder;
    sourceFailed(result.cause, sourceFile_ + ": " + result.reason);
}

void GstPlaybackEngine::launch(const std::string& uri) {
    playbin_->setUri(uri);
    if (phase_ == PlayState::Paused) {
        // paused while the probe ran: it prerolls and waits for start
        playbin_->setState(GST_STATE_PAUSED);
        return;
    }
    phase_ = PlayState::Opening;
    // from the event loop: what the caller sets right after start (the path after the
    // clip) is in place before a streaming thread reads it
    const uint64_t generation = generation_;
    QMetaObject::invokeMethod(
        relay_.get(),
        [this, generation] {
            if (generation == generation_ && phase_ == PlayState::Opening) playPipeline();
        },
        Qt::QueuedConnection);
}

void GstPlaybackEngine::playPipeline() {
    if (playbin_->setState(GST_STATE_PLAYING)) {
        // a stream has its own time to answer
        if (!stream_.active()) soundWatch_.play();
    } else {
        playbin_->setState(GST_STATE_NULL);
        // most often no output to open: the output is tried alone to tell that from a
        // source it cannot read
        sourceFailed(
            playbin_->outputOpens() ? PlaybackFailure::NotMedia : PlaybackFailure::NoOutput,
            "the pipeline refused to start " + sourcePath_);
    }
}

void GstPlaybackEngine::haltPipeline() {
    quietOpen_ = false;
    soundWatch_.hold();
    if (playbin_->halt()) watchPipelineBus();
    sinkFed_ = false;
    // no streaming thread of this source is left, or none whose bus is still heard, so
    // every later message is the next one's
    relay_->setGeneration(++generation_);
    prerolled_ = false;
    stream_.halted();
}

void GstPlaybackEngine::closeSource() {
    haltPipeline();
    follow_.clear();
    stream_.end();
    phase_ = PlayState::Stopped;
    opened_ = false;
    probing_ = false;
    pendingSeekMs_.reset();
    seekingToMs_.reset();
    lengthMs_ = 0;
    std::lock_guard lock(memoryMutex_);
    memory_.reset();
}

void GstPlaybackEngine::closeWithError(const std::string& reason) {
    lastError_ = reason;
    closeSource();
}

void GstPlaybackEngine::sourceFailed(PlaybackFailure cause, const std::string& reason) {
    if (stream_.active() && cause != PlaybackFailure::NoOutput) {
        if (opened_) {
            stream_.dropped(reason);
            return;
        }
        cause = PlaybackFailure::StreamUnavailable;
    }
    closeWithError(reason);
    postClipFailed(cause);
}

// The clip was to play and gave the sink no sound for the limit: a FIFO in place of its
// file, a parser that spins or is stuck. Nothing tells that the file is damaged.
void GstPlaybackEngine::soundStopped() {
    if (follow_.handed()) {
        // read to its end, the clip handed playbin the file after it, whose open never
        // came back: the clip ended, and that file is tried as the next entry
        closeSource();
        if (listener_) listener_->clipClosed();
        return;
    }
    const std::string& file = sourceFile_.empty() ? sourcePath_ : sourceFile_;
    closeWithError("no sound from " + file + " in " + std::to_string(soundWatch_.limit().count()) +
                   " ms");
    postClipFailed(PlaybackFailure::NotMedia);
}

void GstPlaybackEngine::postClipFailed(PlaybackFailure cause) {
    // posted, never raised here: this may run inside start(), and the listener starts
    // the next entry from its handler
    const uint64_t generation = generation_;
    QMetaObject::invokeMethod(
        relay_.get(),
        [this, generation, cause] {
            if (generation == generation_ && listener_) listener_->clipFailed(sourcePath_, cause);
        },
        Qt::QueuedConnection);
}

void GstPlaybackEngine::handleMessage(uint64_t generation, GstMessage* message) {
    if (generation != generation_ || phase_ == PlayState::Stopped) return;
    switch (GST_MESSAGE_TYPE(message)) {
        case GST_MESSAGE_ERROR:
            onError(message);
            break;
        case GST_MESSAGE_EOS:
            onEndOfStream();
            break;
        case GST_MESSAGE_STATE_CHANGED:
            if (playbin_->isSource(message)) onStateChanged(message);
            break;
        case GST_MESSAGE_ASYNC_DONE:
            onAsyncDone();
            break;
        case GST_MESSAGE_TAG: {
            GstTagList* tags = nullptr;
            gst_message_parse_tag(message, &tags);
            const auto before = std::make_tuple(facts_.title(), facts_.author(), facts_.rights());
            facts_.mergeTags(tags);
            gst_tag_list_unref(tags);
            if (before != std::make_tuple(facts_.title(), facts_.author(), facts_.rights()))
                stationChanged();
            break;
        }
        case GST_MESSAGE_BUFFERING:
            if (stream_.active()) stream_.onBuffering(message);
            break;
        case GST_MESSAGE_ELEMENT:
            if (auto missing = missingDecoderOf(message); missing && missingDecoder_.empty())
                missingDecoder_ = *missing;
            if (stream_.active()) {
                if (const auto answer = streamAnswerOf(gst_message_get_structure(message)))
                    stream_.onAnswer(*answer);
            }
            break;
        case GST_MESSAGE_DURATION_CHANGED:
            lengthMs_ = 0;
            break;
        case GST_MESSAGE_APPLICATION:
            if (gst_message_has_name(message, GaplessFollow::kBegins)) takeFollowingFacts();
            if (gst_message_has_name(message, GaplessFollow::kPlays)) followSeamlessly();
            if (gst_message_has_name(message, StreamGuard::kRefused) && stream_.active())
                stream_.onRefused(message);
            break;
        default:
            break;
    }
}

void GstPlaybackEngine::onError(GstMessage* message) {
    const ErrorReport report = errorReport(message, playbin_->audioSink());
    if (!opened_ || (stream_.active() && report.cause != PlaybackFailure::NoOutput)) {
        sourceFailed(report.cause, report.text);
        return;
    }
    // an opened clip that breaks is closed all the same: the play list waits for that
    // event to move on, and would otherwise stand still on a damaged file
    closeWithError(report.text);
    if (listener_) listener_->clipClosed();
}

void GstPlaybackEngine::onStateChanged(GstMessage* message) {
    GstState newState = GST_STATE_NULL;
    gst_message_parse_state_changed(message, nullptr, &newState, nullptr);
    if (newState != GST_STATE_PLAYING) return;
    if (!opened_ && phase_ == PlayState::Opening) raiseClipOpened();
    stream_.playing();
}

void GstPlaybackEngine::onAsyncDone() {
    if (!prerolled_) {
        prerolled_ = true;
        int audioStreams = playbin_->audioStreams();
        // playbin counts the streams linked when this message is handled, not when it was
        // posted: a chained Ogg stream (a station whose song changed) can count none after
        // its first chain, on a busy UI thread. A sink that was fed had a stream.
        if (sinkFed_) audioStreams = std::max(audioStreams, 1);
        if (audioStreams == 0) {
            sourceFailed(PlaybackFailure::NotMedia, "no audio stream in " + sourcePath_);
            return;
        }
        if (playbin_->playsIntoDummy()) {
            sourceFailed(PlaybackFailure::NoOutput, "no audio output for " + sourcePath_);
            return;
        }
    }
    if (pendingSeekMs_) {
        const int32_t target = *pendingSeekMs_;
        pendingSeekMs_.reset();
        seekPipeline(target);
        return;
    }
    seekingToMs_.reset();
}

void GstPlaybackEngine::onEndOfStream() {
    if (stream_.active() && opened_ && stream_.endless()) {
        stream_.dropped("the stream " + sourcePath_ + " ended");
        return;
    }
    // the end can overtake the message that the pipeline plays; it did play, so open first
    const uint64_t generation = generation_;
    if (!opened_) raiseClipOpened();
    if (generation != generation_) return;  // the listener stopped or restarted the engine
    if (followAtEnd()) return;
    closeSource();
    if (listener_) listener_->clipClosed();
}

// The following source's stream reaches the sink, its tags next: they are its own.
void GstPlaybackEngine::takeFollowingFacts() {
    if (!follow_.next() || !follow_.handed() || !openedBeforeFollowing()) return;
    const GaplessFollow::Next* next = follow_.next();
    if (!next) return;  // the listener changed it meanwhile
    facts_.reset(next->resolution.source->tags);
    follow_.beginsAtSink();
}

// The following source's first sound reaches the sink: the clip before it has ended.
void GstPlaybackEngine::followSeamlessly() {
    if (!openedBeforeFollowing()) return;
    const bool factsTaken = follow_.factsTaken();
    std::optional<GaplessFollow::Next> next = follow_.take();
    if (!next) {
        // its path changed after playbin was given it: the sink ended the clip there
        closeSource();
        if (listener_) listener_->clipClosed();
        return;
    }
    if (!factsTaken) facts_.reset(next->resolution.source->tags);
    PlayableSource& source = *next->resolution.source;
    path_ = sourcePath_ = next->path;
    sourceFile_ = source.filePath;
    seekable_ = source.seekable;
    lastError_.clear();
    missingDecoder_.clear();
    opened_ = false;
    lengthMs_ = 0;
    pendingSeekMs_.reset();
    seekingToMs_.reset();
    phase_ = PlayState::Opening;
    if (beginFollowing()) raiseClipOpened();
}

// A short clip is read to its end, and handed playbin the path after it, before the
// message that it plays comes: it did play, so it opens first. False when the listener
// stopped or restarted the engine meanwhile.
bool GstPlaybackEngine::openedBeforeFollowing() {
    if (opened_) return true;
    const uint64_t generation = generation_;
    raiseClipOpened();
    return generation == generation_;
}

// At the clip's end: opens the path after it that could not join seamlessly.
bool GstPlaybackEngine::followAtEnd() {
    if (!follow_.next() || follow_.handed()) return false;
    GaplessFollow::Next next = std::move(*follow_.take());
    closeSource();
    path_ = next.path;
    if (beginFollowing()) openSource(std::move(next.resolution));
    return true;
}

// False when the listener stopped or restarted the engine meanwhile.
bool GstPlaybackEngine::beginFollowing() {
    const uint64_t generation = generation_;
    if (listener_) listener_->clipClosed();
    if (generation != generation_) return false;
    if (listener_) listener_->clipFollowed(path_);
    return generation == generation_;
}

void GstPlaybackEngine::raiseClipOpened() {
    opened_ = true;
    phase_ = PlayState::Playing;
    stream_.playing();
    if (GstCaps* caps = playbin_->decodedCaps()) {
        facts_.setDecodedFormat(caps, !playbin_->decodesCompressedAudio());
        gst_caps_unref(caps);
    }
    takeFileAverageBitRate();
    if (listener_ && !std::exchange(quietOpen_, false))
        listener_->clipOpened(sourcePath_, facts_.title());
}

void GstPlaybackEngine::seekPipeline(int32_t timeMs) {
    if (playbin_->seek(timeMs)) {
        seekingToMs_ = timeMs;
    } else {
        seekingToMs_.reset();
    }
}

void GstPlaybackEngine::takeFileAverageBitRate() {
    if (sourceFile_.empty()) return;
    GstCaps* type = playbin_->fileType();
    const bool tagged = isTaggedRateFormat(type);
    if (type) gst_caps_unref(type);
    const int32_t length = lengthMs();
    if (tagged || length <= 0) return;
    if (const auto rate = fileAverageBitRate(sourceFile_, length))
        facts_.setFileAverageBitRate(*rate);
}

void GstPlaybackEngine::applyVolume() {
    if (playbin_) playbin_->applyVolume(volume_, muted_);  // else once it is made
}

void GstPlaybackEngine::stationChanged() {
    if (stream_.active() && opened_ && listener_) listener_->clipTextsChanged();
}

void GstPlaybackEngine::streamLost(const std::string& reason) {
    closeWithError(reason);
    postClipFailed(PlaybackFailure::StreamLost);
}

bool GstPlaybackEngine::holdsStill() const {
    return phase_ == PlayState::Stopped || phase_ == PlayState::Paused;
}

void GstPlaybackEngine::setUpSource(GstElement* source) {
    // the HTTP source gives up on a server that stops answering
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(source), "timeout"))
        g_object_set(source, "timeout", guint(stream_.sourceTimeoutSeconds()), nullptr);
    std::shared_ptr<const std::vector<uint8_t>> memory;
    {
        std::lock_guard lock(memoryMutex_);
        memory = memory_;
    }
    if (memory) feedMemorySource(source, memory);
}

void GstPlaybackEngine::Announcer::clipOpened(const std::string& location,
                                              const std::string& title) {
    owner_.moved();
    if (owner_.client_) owner_.client_->clipOpened(location, title);
}

void GstPlaybackEngine::Announcer::clipClosed() {
    owner_.moved();
    if (owner_.client_) owner_.client_->clipClosed();
}

void GstPlaybackEngine::Announcer::clipFailed(const std::string& location, PlaybackFailure cause) {
    owner_.moved();
    if (owner_.client_) owner_.client_->clipFailed(location, cause);
}

void GstPlaybackEngine::Announcer::clipTextsChanged() {
    if (owner_.client_) owner_.client_->clipTextsChanged();
    if (owner_.changed_) owner_.changed_();
}

void GstPlaybackEngine::Announcer::muteChanged(bool muted) {
    if (owner_.client_) owner_.client_->muteChanged(muted);
}

void GstPlaybackEngine::Announcer::clipFollowed(const std::string& path) {
    owner_.moved();
    if (owner_.client_) owner_.client_->clipFollowed(path);
}

}  // namespace wavelon
