#include "engine/gst/Playbin.h"

#include "engine/gst/DecoderScan.h"
#include "engine/gst/ElementWalk.h"
#include "engine/gst/MpegPaddingTrim.h"
#include "engine/gst/RealMediaCodecs.h"
#include "engine/gst/SinkTagCap.h"

#include <gst/audio/gstaudiobasesink.h>
#include <gst/audio/streamvolume.h>

#include <algorithm>
#include <limits>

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

std::unique_ptr<Playbin> Playbin::make(const std::string& audioSink, Hooks hooks,
                                       std::string& error) {
    GstElement* element = gst_element_factory_make("playbin", nullptr);
    if (!element) return nullptr;
    gst_object_ref_sink(element);
    std::unique_ptr<Playbin> playbin(new Playbin(element, std::move(hooks)));

    g_object_set(element, "flags", kPlayFlagAudio | kPlayFlagSoftVolume, nullptr);
    // Without sinks of its own for pictures and texts, playbin tries the installed video
    // sinks on whatever a source holds besides sound (a server's error page, a film's
    // picture), and loading some of them on a machine without their display brings the
    // process down.
    g_object_set(element, "video-sink", gst_element_factory_make("fakesink", nullptr), "text-sink",
                 gst_element_factory_make("fakesink", nullptr), nullptr);
    if (GstElement* sink = makeAudioSink(audioSink, error)) {
        g_object_set(element, "audio-sink", sink, nullptr);
        playbin->audioSink_ = sink;
        playbin->defaultOutput_ = audioSink.empty();
        capTagsReachingSink(sink);
    }
    Playbin* self = playbin.get();
    g_signal_connect(element, "source-setup", G_CALLBACK(&Playbin::onSourceSetup), self);
    g_signal_connect(element, "element-setup", G_CALLBACK(&Playbin::onElementSetup), self);
    g_signal_connect(element, "about-to-finish", G_CALLBACK(&Playbin::onAboutToFinish), self);
    if (GstPad* pad =
            self->audioSink_ ? gst_element_get_static_pad(self->audioSink_, "sink") : nullptr) {
        gst_pad_add_probe(
            pad,
            GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_BUFFER_LIST |
                            GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM),
            &Playbin::onSinkData, self, nullptr);
        gst_object_unref(pad);
    }
    return playbin;
}

Playbin::~Playbin() {
    gst_element_set_state(playbin_, GST_STATE_NULL);
    gst_object_unref(playbin_);
}

bool Playbin::setState(GstState state) {
    return gst_element_set_state(playbin_, state) != GST_STATE_CHANGE_FAILURE;
}

bool Playbin::changingState() const {
    return gst_element_get_state(playbin_, nullptr, nullptr, 0) == GST_STATE_CHANGE_ASYNC;
}

void Playbin::setUri(const std::string& uri) {
    g_object_set(playbin_, "uri", uri.c_str(), nullptr);
}

bool Playbin::seek(int32_t timeMs) {
    const auto flags = GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE);
    return gst_element_seek_simple(playbin_, GST_FORMAT_TIME, flags, gint64(timeMs) * GST_MSECOND);
}

void Playbin::applyVolume(double volume, bool muted) {
    const double linear = gst_stream_volume_convert_volume(GST_STREAM_VOLUME_FORMAT_CUBIC,
                                                           GST_STREAM_VOLUME_FORMAT_LINEAR, volume);
    g_object_set(playbin_, "volume", linear, "mute", gboolean(muted), nullptr);
}

int32_t Playbin::positionMs() const {
    int32_t timeMs = 0;
    return positionMs(timeMs) ? timeMs : 0;
}

bool Playbin::positionMs(int32_t& timeMs) const {
    gint64 position = 0;
    if (!gst_element_query_position(playbin_, GST_FORMAT_TIME, &position)) return false;
    timeMs = toMs(position);
    return true;
}

int32_t Playbin::durationMs() const {
    gint64 duration = 0;
    return gst_element_query_duration(playbin_, GST_FORMAT_TIME, &duration) ? toMs(duration) : 0;
}

int Playbin::audioStreams() const {
    gint streams = 0;
    g_object_get(playbin_, "n-audio", &streams, nullptr);
    return streams;
}

GstCaps* Playbin::decodedCaps() const {
    GstPad* pad = nullptr;
    g_signal_emit_by_name(playbin_, "get-audio-pad", 0, &pad);
    if (!pad) return nullptr;
    GstCaps* caps = gst_pad_get_current_caps(pad);
    gst_object_unref(pad);
    return caps;
}

bool Playbin::decodesCompressedAudio() const {
    return yieldsAudioDecoder(gst_bin_iterate_recurse(GST_BIN(playbin_)));
}

GstCaps* Playbin::fileType() const {
    GstCaps* type = nullptr;
    anyElement(gst_bin_iterate_recurse(GST_BIN(playbin_)), [&type](GstElement* element) {
        if (!madeBy(element, "typefind")) return false;
        g_object_get(element, "caps", &type, nullptr);
        return true;
    });
    return type;
}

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

void Playbin::onSourceSetup(GstElement*, GstElement* source, gpointer self) {
    static_cast<Playbin*>(self)->hooks_.sourceSetup(source);
}

void Playbin::onElementSetup(GstElement* playbin, GstElement* element, gpointer self) {
    static_cast<Playbin*>(self)->guard_.elementSetup(playbin, element);
    // a sink the caller described keeps the buffer it was given
    if (static_cast<Playbin*>(self)->defaultOutput_ && GST_IS_AUDIO_BASE_SINK(element))
        g_object_set(element, "buffer-time", kOutputBufferUs, nullptr);
    adaptRealMediaDemuxer(element);
    trimMpegPadding(element);
}

void Playbin::onAboutToFinish(GstElement*, gpointer self) {
    static_cast<Playbin*>(self)->hooks_.aboutToFinish();
}

GstPadProbeReturn Playbin::onSinkData(GstPad*, GstPadProbeInfo* info, gpointer self) {
    return static_cast<Playbin*>(self)->hooks_.sinkData(info);
}

}  // namespace wavelon
