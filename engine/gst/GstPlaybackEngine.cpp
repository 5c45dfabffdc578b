#include "engine/gst/GstPlaybackEngine.h"

#include "engine/gst/BusRelay.h"
#include "engine/gst/DecodedFormats.h"
#include "engine/gst/DecoderScan.h"
#include "engine/gst/ElementWalk.h"
#include "engine/gst/MediaProbe.h"
#include "engine/gst/MemorySource.h"
#include "engine/gst/MidiSynthElement.h"
#include "engine/gst/MpegPaddingTrim.h"
#include "engine/gst/PipelineErrors.h"
#include "engine/gst/RealMediaCodecs.h"
#include "engine/gst/SourceResolver.h"
#include "engine/gst/StreamAnswer.h"
#include "engine/gst/WmaDecoderElement.h"

#include <gst/audio/gstaudiobasesink.h>
#include <gst/audio/streamvolume.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>
#include <tuple>
#include <utility>

namespace wavelon {
namespace {

// playbin's GstPlayFlags: audio only, volume applied in the pipeline so that it is the
// engine's own and not the sound server's stream volume
constexpr guint kPlayFlagAudio = 1u << 1;
constexpr guint kPlayFlagSoftVolume = 1u << 4;

// The sound server is kept this far ahead of the ear (the sink's default is 200 ms): it
// wakes the output threads far less often, about a third less CPU while playing, for a
// volume change heard up to this much later. Pause, seeks and stops act at once anyway.
constexpr gint64 kOutputBufferUs = 400000;

int32_t toMs(gint64 nanoseconds) {
    if (nanoseconds <= 0) return 0;
    return int32_t(
        std::min<gint64>(nanoseconds / GST_MSECOND, std::numeric_limits<int32_t>::max()));
}

GstElement* makeAudioSink(const std::string& description, std::string& error) {
    if (description.empty()) return gst_element_factory_make("autoaudiosink", nullptr);
    GError* parseError = nullptr;
    GstElement* sink = gst_parse_bin_from_description(description.c_str(), TRUE, &parseError);
    if (parseError) {
        error = std::string("audio sink \"") + description + "\": " + parseError->message;
        g_error_free(parseError);
    }
    return sink;
}

// autoaudiosink plays into a fake sink when no output answers: silence with a running
// clock, which to the user is no output at all
bool isDummyOutput(GstElement* autoSink) {
    return anyElement(gst_bin_iterate_elements(GST_BIN(autoSink)),
                      [](GstElement* child) { return madeBy(child, "fakesink"); });
}

}  // namespace

void preferKoreanTagEncoding() {
    // GStreamer keeps Latin-1 for what it cannot convert
    g_setenv("GST_ID3_TAG_ENCODING", "CP949", FALSE);
    g_setenv("GST_ICY_TAG_ENCODING", "CP949", FALSE);
}

GstPlaybackEngine::GstPlaybackEngine(const std::string& audioSink, StreamTimings timings,
                                     std::function<void()> warmUp)
    : audioSinkDescription_(audioSink),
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
    playbin_ = gst_element_factory_make("playbin", nullptr);
    if (!playbin_) {
        pipelineFailed_ = true;
        lastError_ = "GStreamer has no playbin element";
        return;
    }
    gst_object_ref_sink(playbin_);

    g_object_set(playbin_, "flags", kPlayFlagAudio | kPlayFlagSoftVolume, nullptr);
    // Without sinks of its own for pictures and texts, playbin tries the installed video
    // sinks on whatever a source holds besides sound (a server's error page, a film's
    // picture), and loading some of them on a machine without their display brings the
    // process down.
    g_object_set(playbin_, "video-sink", gst_element_factory_make("fakesink", nullptr), "text-sink",
                 gst_element_factory_make("fakesink", nullptr), nullptr);
    if (GstElement* sink = makeAudioSink(audioSinkDescription_, lastError_)) {
        g_object_set(playbin_, "audio-sink", sink, nullptr);
        audioSink_ = sink;
        defaultOutput_ = audioSinkDescription_.empty();
    }
    g_signal_connect(playbin_, "source-setup", G_CALLBACK(&GstPlaybackEngine::onSourceSetup), this);
    g_signal_connect(playbin_, "element-setup", G_CALLBACK(&GstPlaybackEngine::onElementSetup),
                     this);
    g_signal_connect(playbin_, "about-to-finish", G_CALLBACK(&GstPlaybackEngine::onAboutToFinish),
                     this);
    if (GstPad* pad = audioSink_ ? gst_element_get_static_pad(audioSink_, "sink") : nullptr) {
        gst_pad_add_probe(
            pad,
            GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_BUFFER_LIST |
                            GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM),
            &GstPlaybackEngine::onSinkData, this, nullptr);
        gst_object_unref(pad);
    }

    GstBus* bus = gst_element_get_bus(playbin_);
    relay_ = std::make_unique<BusRelay>(bus, [this](uint64_t generation, GstMessage* message) {
        handleMessage(generation, message);
    });
    gst_object_unref(bus);
    applyVolume();
}

GstPlaybackEngine::~GstPlaybackEngine() {
    if (warmUp_.joinable()) warmUp_.join();
    if (!playbin_) return;
    gst_element_set_state(playbin_, GST_STATE_NULL);
    relay_.reset();
    gst_object_unref(playbin_);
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
        if (stream_.reconnecting()) {
            stream_.retry();
        } else if (!stream_.buffering()) {
            // a stream still filling its buffer plays once it is full
            gst_element_set_state(playbin_, GST_STATE_PLAYING);
        }
        return;
    }
    openSource(resolveSource(path_));
}

void GstPlaybackEngine::pause() {
    moved();
    if (phase_ != PlayState::Opening && phase_ != PlayState::Playing) return;
    phase_ = PlayState::Paused;
    if (stream_.reconnecting()) {
        stream_.giveUpAttempt();  // resuming makes a new one at once
        return;
    }
    gst_element_set_state(playbin_, GST_STATE_PAUSED);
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
        audioSink_ && gstreamerPlays(source->filePath)) {
        if (gchar* uri = gst_filename_to_uri(source->filePath.c_str(), nullptr)) {
            next.uri = uri;
            g_free(uri);
        }
    }
    follow_.set(std::move(next));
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

int32_t GstPlaybackEngine::pipelinePositionMs() const {
    gint64 position = 0;
    if (!gst_element_query_position(playbin_, GST_FORMAT_TIME, &position)) return 0;
    return toMs(position);
}

int32_t GstPlaybackEngine::lengthMs() const {
    if (phase_ == PlayState::Stopped || stream_.active()) return 0;
    if (lengthMs_ == 0) {
        gint64 duration = 0;
        if (gst_element_query_duration(playbin_, GST_FORMAT_TIME, &duration))
            lengthMs_ = toMs(duration);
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
    if (!prerolled_) {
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
        gst_element_set_state(playbin_, GST_STATE_PAUSED);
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
    sourcePath_ = path_;
    facts_.reset(resolution.source ? resolution.source->tags : FileTags{});
    seekable_ = resolution.source && resolution.source->seekable;
    stream_.begin(playbin_, resolution.source ? resolution.source->streamUrl : std::string());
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
    }
    g_object_set(playbin_, "uri", uri.c_str(), nullptr);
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
    if (gst_element_set_state(playbin_, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        gst_element_set_state(playbin_, GST_STATE_NULL);
        sourceFailed(outputOpens() ? PlaybackFailure::NotMedia : PlaybackFailure::NoOutput,
                     "the pipeline refused to start " + sourcePath_);
    }
}

// A pipeline that will not even start has most often no output to open; the output is
// tried alone to tell that from a source it cannot read.
bool GstPlaybackEngine::outputOpens() const {
    if (!audioSink_) return true;
    const bool opens =
        gst_element_set_state(audioSink_, GST_STATE_READY) != GST_STATE_CHANGE_FAILURE &&
        !(defaultOutput_ && isDummyOutput(audioSink_));
    gst_element_set_state(audioSink_, GST_STATE_NULL);
    return opens;
}

void GstPlaybackEngine::haltPipeline() {
    quietOpen_ = false;
    gst_element_set_state(playbin_, GST_STATE_NULL);
    sinkFed_ = false;
    // no streaming thread of this source is left, so every later message is the next one's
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
            if (GST_MESSAGE_SRC(message) == GST_OBJECT(playbin_)) onStateChanged(message);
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
            break;
        default:
            break;
    }
}

void GstPlaybackEngine::onError(GstMessage* message) {
    const ErrorReport report = errorReport(message, audioSink_);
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
        gint audioStreams = 0;
        g_object_get(playbin_, "n-audio", &audioStreams, nullptr);
        // playbin counts the streams linked when this message is handled, not when it was
        // posted: a chained Ogg stream (a station whose song changed) can count none after
        // its first chain, on a busy UI thread. A sink that was fed had a stream.
        if (sinkFed_) audioStreams = std::max(audioStreams, 1);
        if (audioStreams == 0) {
            sourceFailed(PlaybackFailure::NotMedia, "no audio stream in " + sourcePath_);
            return;
        }
        if (defaultOutput_ && isDummyOutput(audioSink_)) {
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
    GstPad* pad = nullptr;
    g_signal_emit_by_name(playbin_, "get-audio-pad", 0, &pad);
    if (pad) {
        GstCaps* caps = gst_pad_get_current_caps(pad);
        facts_.setDecodedFormat(caps, !decodesCompressedAudio());
        if (caps) gst_caps_unref(caps);
        gst_object_unref(pad);
    }
    takeFileAverageBitRate();
    if (listener_ && !std::exchange(quietOpen_, false))
        listener_->clipOpened(sourcePath_, facts_.title());
}

void GstPlaybackEngine::seekPipeline(int32_t timeMs) {
    const auto flags = GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE);
    const bool sought =
        gst_element_seek_simple(playbin_, GST_FORMAT_TIME, flags, gint64(timeMs) * GST_MSECOND);
    if (sought) {
        seekingToMs_ = timeMs;
    } else {
        seekingToMs_.reset();
    }
}

bool GstPlaybackEngine::decodesCompressedAudio() const {
    return yieldsAudioDecoder(gst_bin_iterate_recurse(GST_BIN(playbin_)));
}

// the type the type finder at the head of the decoding chain found, or nullptr
GstCaps* GstPlaybackEngine::fileType() const {
    GstCaps* type = nullptr;
    anyElement(gst_bin_iterate_recurse(GST_BIN(playbin_)), [&type](GstElement* element) {
        if (!madeBy(element, "typefind")) return false;
        g_object_get(element, "caps", &type, nullptr);
        return true;
    });
    return type;
}

void GstPlaybackEngine::takeFileAverageBitRate() {
    if (sourceFile_.empty()) return;
    GstCaps* type = fileType();
    const bool tagged = isTaggedRateFormat(type);
    if (type) gst_caps_unref(type);
    const int32_t length = lengthMs();
    std::error_code error;
    const auto bytes = std::filesystem::file_size(sourceFile_, error);
    if (tagged || length <= 0 || error) return;
    const long double rate = static_cast<long double>(bytes) * 8 * 1000 / length;
    facts_.setFileAverageBitRate(
        int32_t(std::min<long double>(rate, std::numeric_limits<int32_t>::max())));
}

void GstPlaybackEngine::applyVolume() {
    if (!playbin_) return;  // applied once it is made
    const double linear = gst_stream_volume_convert_volume(
        GST_STREAM_VOLUME_FORMAT_CUBIC, GST_STREAM_VOLUME_FORMAT_LINEAR, volume_);
    g_object_set(playbin_, "volume", linear, "mute", gboolean(muted_), nullptr);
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

void GstPlaybackEngine::onSourceSetup(GstElement*, GstElement* source, gpointer data) {
    auto* engine = static_cast<GstPlaybackEngine*>(data);
    // the HTTP source gives up on a server that stops answering
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(source), "timeout"))
        g_object_set(source, "timeout", guint(engine->stream_.sourceTimeoutSeconds()), nullptr);
    std::shared_ptr<const std::vector<uint8_t>> memory;
    {
        std::lock_guard lock(engine->memoryMutex_);
        memory = engine->memory_;
    }
    if (memory) feedMemorySource(source, memory);
}

void GstPlaybackEngine::onAboutToFinish(GstElement* playbin, gpointer data) {
    static_cast<GstPlaybackEngine*>(data)->follow_.aboutToFinish(playbin);
}

GstPadProbeReturn GstPlaybackEngine::onSinkData(GstPad*, GstPadProbeInfo* info, gpointer data) {
    auto* engine = static_cast<GstPlaybackEngine*>(data);
    engine->sinkFed_ = true;
    return engine->follow_.sinkData(engine->playbin_, info);
}

void GstPlaybackEngine::onElementSetup(GstElement*, GstElement* element, gpointer data) {
    // a sink the caller described keeps the buffer it was given
    if (static_cast<GstPlaybackEngine*>(data)->defaultOutput_ && GST_IS_AUDIO_BASE_SINK(element))
        g_object_set(element, "buffer-time", kOutputBufferUs, nullptr);
    adaptRealMediaDemuxer(element);
    trimMpegPadding(element);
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
