/*
 * Finds out what a local media file is by prerolling it in a playbin with fake sinks. The path is
 * resolved first, and a station or a failed resolution is answered without building a pipeline.
 * The two setup callbacks act while playbin builds its chain, then the bus loop gathers tags in a
 * ClipFacts until preroll or an error. Type, format and length are read only after preroll, and
 * the Pipeline guard takes playbin down on whichever return is reached.
 */
#include "probe/FileProbe.h"

#include "engine/gst/ClipFacts.h"
#include "engine/gst/MediaProbe.h"
#include "engine/gst/MemorySource.h"
#include "engine/gst/MissingDecoder.h"
#include "engine/gst/MpegPaddingTrim.h"
#include "engine/gst/PipelineErrors.h"
#include "engine/gst/PlaybinQueries.h"
#include "engine/gst/RealMediaCodecs.h"
#include "engine/gst/SourceResolver.h"

#include <gst/gst.h>

#include <memory>
#include <optional>
#include <vector>

namespace wavelon {
namespace {

// Owns one reference to playbin. The destructor body runs before the members are destroyed, so
// playbin is put in NULL and its streaming threads stopped while `memory` still exists. An element
// must be in NULL before its last reference goes.
struct Pipeline {
    GstElement* playbin = nullptr;
    std::shared_ptr<const std::vector<uint8_t>> memory;

    ~Pipeline() {
        if (!playbin) return;
        gst_element_set_state(playbin, GST_STATE_NULL);
        gst_object_unref(playbin);
    }
};

// `memory` is null for a file read by its URI, and its source is then left as playbin made it.
void onSourceSetup(GstElement*, GstElement* source, gpointer data) {
    auto* pipeline = static_cast<Pipeline*>(data);
    if (pipeline->memory) feedMemorySource(source, pipeline->memory);
}

void onElementSetup(GstElement*, GstElement* element, gpointer) {
    adaptRealMediaDemuxer(element);
    trimMpegPadding(element);
}

// Gives the name of the first caps structure, such as audio/mpeg, or an empty string when there
// are no caps or empty ones.
std::string typeOf(GstElement* playbin) {
    GstCaps* caps = fileTypeOf(playbin);
    std::string type;
    if (caps && !gst_caps_is_empty(caps))
        type = gst_structure_get_name(gst_caps_get_structure(caps, 0));
    if (caps) gst_caps_unref(caps);
    return type;
}

// The parse call hands over a new list, released here; the message stays the caller's to unref.
void mergeTagMessage(ClipFacts& clip, GstMessage* message) {
    GstTagList* tags = nullptr;
    gst_message_parse_tag(message, &tags);
    clip.mergeTags(tags);
    gst_tag_list_unref(tags);
}

ProbeAnswer failure(std::string reason, PlaybackFailure cause = PlaybackFailure::NotMedia,
                    std::string missingDecoder = {}) {
    return ProbeAnswer{std::nullopt, std::move(reason), cause, std::move(missingDecoder)};
}

// Reads the decoded format and the length after the preroll, as the engine does when a
// clip opens.
void takeFormat(GstElement* playbin, const PlayableSource& source, ClipFacts& clip,
                ProbeFacts& facts) {
    if (GstCaps* caps = decodedCapsOf(playbin)) {
        clip.setDecodedFormat(caps, !decodesCompressedAudioIn(playbin));
        gint channels = 0;
        if (gst_structure_get_int(gst_caps_get_structure(caps, 0), "channels", &channels))
            facts.channels = channels;
        gst_caps_unref(caps);
    }
    gint64 duration = 0;
    if (gst_element_query_duration(playbin, GST_FORMAT_TIME, &duration))
        facts.lengthMs = toMs(duration);
    if (source.memory.empty() && facts.lengthMs > 0) {
        GstCaps* type = gst_caps_from_string(facts.type.c_str());
        const bool tagged = type && isTaggedRateFormat(type);
        if (type) gst_caps_unref(type);
        if (tagged) return;
        if (const auto rate = fileAverageBitRate(source.filePath, facts.lengthMs))
            clip.setFileAverageBitRate(*rate);
    }
}

}  // namespace

ProbeAnswer probeFile(const std::string& path) {
    SourceResolution resolution = resolveSource(path);
    if (!resolution.source) return failure(resolution.error, resolution.cause);
    PlayableSource& source = *resolution.source;
    // a metafile naming a station: the stream is the engine's to open, not a file's facts
    if (!source.streamUrl.empty()) {
        ProbeFacts stream;
        stream.type = "stream";
        return ProbeAnswer{stream, {}};
    }

    Pipeline pipeline;
    pipeline.playbin = gst_element_factory_make("playbin", nullptr);
    if (!pipeline.playbin) return failure("GStreamer has no playbin element");
    // The factory returns a floating reference; sinking it makes it ours, which the destructor's
    // unref then balances.
    gst_object_ref_sink(pipeline.playbin);
    g_object_set(pipeline.playbin, "flags", kPlayFlagAudio | kPlayFlagSoftVolume, "audio-sink",
                 gst_element_factory_make("fakesink", nullptr), "video-sink",
                 gst_element_factory_make("fakesink", nullptr), "text-sink",
                 gst_element_factory_make("fakesink", nullptr), nullptr);
    // The callback gets the address of this local, so `pipeline` must stay in place until playbin
    // is in NULL, and `memory` must be filled before the state change below.
    g_signal_connect(pipeline.playbin, "source-setup", G_CALLBACK(onSourceSetup), &pipeline);
    g_signal_connect(pipeline.playbin, "element-setup", G_CALLBACK(onElementSetup), nullptr);

    std::string uri = kMemorySourceUri;
    if (!source.memory.empty()) {
        pipeline.memory = std::make_shared<const std::vector<uint8_t>>(std::move(source.memory));
    } else {
        gchar* fileUri = gst_filename_to_uri(source.filePath.c_str(), nullptr);
        if (!fileUri) return failure("no URI for " + source.filePath);
        uri = fileUri;
        g_free(fileUri);
    }
    g_object_set(pipeline.playbin, "uri", uri.c_str(), nullptr);

    ClipFacts clip;
    clip.reset(source.tags);
    // PAUSED prerolls the chain without playing it. The change usually completes on other threads,
    // so only an immediate refusal shows here; later errors come over the bus.
    if (gst_element_set_state(pipeline.playbin, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE)
        return failure("the pipeline refused to start " + path);

    // the wall clock is the client's to keep: a pipeline that never prerolls is killed
    GstBus* bus = gst_element_get_bus(pipeline.playbin);
    std::optional<ErrorReport> error;
    // A missing decoder does not end the loop, as other streams may still preroll. It is sent only
    // with a bus error or a lack of audio; a successful answer leaves it out.
    std::string missingDecoder;
    bool prerolled = false;
    while (!prerolled && !error) {
        GstMessage* message =
            gst_bus_timed_pop_filtered(bus, GST_CLOCK_TIME_NONE,
                                       GstMessageType(GST_MESSAGE_ERROR | GST_MESSAGE_ASYNC_DONE |
                                                      GST_MESSAGE_TAG | GST_MESSAGE_ELEMENT));
        if (!message) continue;
        switch (GST_MESSAGE_TYPE(message)) {
            case GST_MESSAGE_ERROR:
                // the output is a fake sink: no error here is the output's
                error = errorReport(message, nullptr);
                break;
            case GST_MESSAGE_ELEMENT:
                // the first, as the engine keeps it
                if (auto missing = missingDecoderOf(message); missing && missingDecoder.empty())
                    missingDecoder = *missing;
                break;
            case GST_MESSAGE_ASYNC_DONE:
                prerolled = true;
                break;
            default:
                // The filter lets four types through and three have cases, so this is a tag
                // message.
                mergeTagMessage(clip, message);
                break;
        }
        gst_message_unref(message);
    }
    // tags posted with the preroll
    while (GstMessage* message = gst_bus_pop_filtered(bus, GST_MESSAGE_TAG)) {
        mergeTagMessage(clip, message);
        gst_message_unref(message);
    }
    gst_object_unref(bus);
    if (error) return failure(error->text, error->cause, missingDecoder);

    gint audioStreams = 0;
    // Preroll alone does not prove there is audio, so the stream count is checked too.
    g_object_get(pipeline.playbin, "n-audio", &audioStreams, nullptr);
    if (audioStreams == 0)
        return failure("no audio stream in " + path, PlaybackFailure::NotMedia, missingDecoder);

    ProbeFacts facts;
    // The type goes in first because takeFormat reads it, and bitRate() is asked after takeFormat
    // has given the clip its format and perhaps an average rate.
    facts.type = typeOf(pipeline.playbin);
    takeFormat(pipeline.playbin, source, clip, facts);
    facts.title = clip.title();
    facts.author = clip.author();
    facts.rights = clip.rights();
    facts.bitRate = clip.bitRate();
    return ProbeAnswer{facts, {}};
}

}  // namespace wavelon
