#include "engine/gst/Playbin.h"

#include "engine/gst/ElementWalk.h"
#include "engine/gst/MpegPaddingTrim.h"
#include "engine/gst/PlaybinQueries.h"
#include "engine/gst/RealMediaCodecs.h"
#include "engine/gst/SinkTagCap.h"

#include <gst/audio/gstaudiobasesink.h>
#include <gst/audio/streamvolume.h>

#include <mutex>
#include <shared_mutex>

namespace wavelon {
namespace {

// The sound server is kept this far ahead of the ear (the sink's default is 200 ms): it
// wakes the output threads far less often, about a third less CPU while playing, for a
// volume change heard up to this much later. Pause, seeks and stops act at once anyway.
constexpr gint64 kOutputBufferUs = 400000;

// Normal changes take a few milliseconds; past this the caller goes on without the
// answer. A halt that long is left behind, which costs a fresh playbin and nothing else.
constexpr std::chrono::milliseconds kStateWait{300};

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

bool toNull(GstElement* element) {
    gst_element_set_state(element, GST_STATE_NULL);
    return true;
}

// autoaudiosink plays into a fake sink when no output answers: silence with a running
// clock, which to the user is no output at all
bool isDummyOutput(GstElement* autoSink) {
    return anyElement(gst_bin_iterate_elements(GST_BIN(autoSink)),
                      [](GstElement* child) { return madeBy(child, "fakesink"); });
}

}  // namespace

struct Playbin::Wiring {
    std::shared_mutex mutex;
    Playbin* owner;
    const bool defaultOutput;

    // Runs call with the owner, unless the playbin was left behind.
    template <typename Call>
    static void reach(gpointer wiring, Call call) {
        auto* self = static_cast<Wiring*>(wiring);
        std::shared_lock lock(self->mutex);
        if (self->owner) call(*self->owner);
    }
};

std::unique_ptr<Playbin> Playbin::make(const std::string& audioSink, Hooks hooks,
                                       std::string& error) {
    std::unique_ptr<Playbin> playbin(new Playbin(audioSink, std::move(hooks)));
    if (!playbin->assemble(error)) return nullptr;
    return playbin;
}

bool Playbin::assemble(std::string& error) {
    GstElement* element = gst_element_factory_make("playbin", nullptr);
    if (!element) return false;
    gst_object_ref_sink(element);

    g_object_set(element, "flags", kPlayFlagAudio | kPlayFlagSoftVolume, nullptr);
    // Without sinks of its own for pictures and texts, playbin tries the installed video
    // sinks on whatever a source holds besides sound (a server's error page, a film's
    // picture), and loading some of them on a machine without their display brings the
    // process down.
    g_object_set(element, "video-sink", gst_element_factory_make("fakesink", nullptr), "text-sink",
                 gst_element_factory_make("fakesink", nullptr), nullptr);
    GstElement* sink = makeAudioSink(audioSinkDescription_, error);
    if (sink) {
        g_object_set(element, "audio-sink", sink, nullptr);
        capTagsReachingSink(sink);
    }
    auto* wiring = new Wiring{{}, this, sink && audioSinkDescription_.empty()};
    g_object_set_data_full(G_OBJECT(element), "wavelon-wiring", wiring,
                           [](gpointer data) { delete static_cast<Wiring*>(data); });
    g_signal_connect(element, "source-setup", G_CALLBACK(&Playbin::onSourceSetup), wiring);
    g_signal_connect(element, "element-setup", G_CALLBACK(&Playbin::onElementSetup), wiring);
    g_signal_connect(element, "about-to-finish", G_CALLBACK(&Playbin::onAboutToFinish), wiring);
    if (GstPad* pad = sink ? gst_element_get_static_pad(sink, "sink") : nullptr) {
        gst_pad_add_probe(
            pad,
            GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_BUFFER_LIST |
                            GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM),
            &Playbin::onSinkData, wiring, nullptr);
        gst_object_unref(pad);
    }
    playbin_ = element;
    wiring_ = wiring;
    audioSink_ = sink;
    defaultOutput_ = wiring->defaultOutput;
    worker_ = std::make_unique<StateWorker>();
    return true;
}

Playbin::~Playbin() {
    if (!playbin_) return;
    {
        std::lock_guard lock(wiring_->mutex);
        wiring_->owner = nullptr;
    }
    if (!onWorker(&toNull)) {
        leaveBehind(std::move(worker_), playbin_);
        return;
    }
    worker_.reset();
    gst_object_unref(playbin_);
}

std::optional<bool> Playbin::onWorker(std::function<bool(GstElement*)> change) {
    return worker_->run(
        [element = playbin_, change = std::move(change)] { return change(element); }, kStateWait);
}

// The worker frees the playbin once its changes come back, if ever.
void Playbin::leaveBehind(std::unique_ptr<StateWorker> worker, GstElement* playbin) {
    worker->leave([playbin] {
        toNull(playbin);
        gst_object_unref(playbin);
    });
}

bool Playbin::setState(GstState state) {
    return onWorker([state](GstElement* element) {
               return gst_element_set_state(element, state) != GST_STATE_CHANGE_FAILURE;
           })
        .value_or(true);
}

bool Playbin::halt() {
    if (onWorker(&toNull)) return false;
    GstElement* const stuck = playbin_;
    Wiring* const stuckWiring = wiring_;
    std::unique_ptr<StateWorker> stuckWorker = std::move(worker_);
    std::string error;
    {
        // no hook of the old playbin runs while playbin_ changes, none after
        std::lock_guard lock(stuckWiring->mutex);
        stuckWiring->owner = nullptr;
        if (!assemble(error)) {
            // cannot happen once a playbin was made; the stuck one is kept then
            stuckWiring->owner = this;
            worker_ = std::move(stuckWorker);
            return false;
        }
    }
    leaveBehind(std::move(stuckWorker), stuck);
    if (!uri_.empty()) g_object_set(playbin_, "uri", uri_.c_str(), nullptr);
    applyVolume(volume_, muted_);
    return true;
}

bool Playbin::changingState() const {
    return gst_element_get_state(playbin_, nullptr, nullptr, 0) == GST_STATE_CHANGE_ASYNC;
}

void Playbin::setUri(const std::string& uri) {
    uri_ = uri;
    g_object_set(playbin_, "uri", uri.c_str(), nullptr);
}

// A seek waits for the stream lock of each element it passes, as a halt does.
bool Playbin::seek(int32_t timeMs) {
    return onWorker([timeMs](GstElement* element) {
               const auto flags = GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE);
               return bool(gst_element_seek_simple(element, GST_FORMAT_TIME, flags,
                                                   gint64(timeMs) * GST_MSECOND));
           })
        .value_or(true);
}

void Playbin::applyVolume(double volume, bool muted) {
    volume_ = volume;
    muted_ = muted;
    const double linear = gst_stream_volume_convert_volume(GST_STREAM_VOLUME_FORMAT_CUBIC,
                                                           GST_STREAM_VOLUME_FORMAT_LINEAR, volume);
    g_object_set(playbin_, "volume", linear, "mute", gboolean(muted), nullptr);
}

int32_t Playbin::positionMs() const {
    int32_t timeMs = 0;
    return positionMs(timeMs) ? timeMs : 0;
}

// Asked of the audio sink, not of playbin: playbin answers under a lock that it also
// holds while it opens the file after the clip on a streaming thread, and an open that
// blocks (a FIFO, a stalled network file system) would hold the UI thread there too.
GstElement* Playbin::answering() const { return audioSink_ ? audioSink_ : playbin_; }

bool Playbin::positionMs(int32_t& timeMs) const {
    gint64 position = 0;
    if (!worker_->idle() || !gst_element_query_position(answering(), GST_FORMAT_TIME, &position))
        return false;
    timeMs = toMs(position);
    return true;
}

int32_t Playbin::durationMs() const {
    gint64 duration = 0;
    return worker_->idle() && gst_element_query_duration(answering(), GST_FORMAT_TIME, &duration)
               ? toMs(duration)
               : 0;
}

int Playbin::audioStreams() const {
    gint streams = 0;
    g_object_get(playbin_, "n-audio", &streams, nullptr);
    return streams;
}

GstCaps* Playbin::decodedCaps() const { return decodedCapsOf(playbin_); }

bool Playbin::decodesCompressedAudio() const { return decodesCompressedAudioIn(playbin_); }

GstCaps* Playbin::fileType() const { return fileTypeOf(playbin_); }

bool Playbin::playsIntoDummy() const { return defaultOutput_ && isDummyOutput(audioSink_); }

// A pipeline that will not even start has most often no output to open.
bool Playbin::outputOpens() const {
    if (!audioSink_) return true;
    const bool opens =
        gst_element_set_state(audioSink_, GST_STATE_READY) != GST_STATE_CHANGE_FAILURE &&
        !playsIntoDummy();
    gst_element_set_state(audioSink_, GST_STATE_NULL);
    return opens;
}

void Playbin::onSourceSetup(GstElement*, GstElement* source, gpointer wiring) {
    Wiring::reach(wiring, [source](Playbin& self) { self.hooks_.sourceSetup(source); });
}

void Playbin::onElementSetup(GstElement* playbin, GstElement* element, gpointer wiring) {
    Wiring::reach(wiring, [&](Playbin& self) { self.guard_.elementSetup(playbin, element); });
    // a sink the caller described keeps the buffer it was given
    if (static_cast<Wiring*>(wiring)->defaultOutput && GST_IS_AUDIO_BASE_SINK(element))
        g_object_set(element, "buffer-time", kOutputBufferUs, nullptr);
    adaptRealMediaDemuxer(element);
    trimMpegPadding(element);
}

void Playbin::onAboutToFinish(GstElement*, gpointer wiring) {
    Wiring::reach(wiring, [](Playbin& self) { self.hooks_.aboutToFinish(); });
}

GstPadProbeReturn Playbin::onSinkData(GstPad*, GstPadProbeInfo* info, gpointer wiring) {
    GstPadProbeReturn answer = GST_PAD_PROBE_OK;
    Wiring::reach(wiring, [&](Playbin& self) { answer = self.hooks_.sinkData(info); });
    return answer;
}

}  // namespace wavelon
