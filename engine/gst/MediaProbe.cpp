#include "engine/gst/MediaProbe.h"

#include "engine/gst/Metafile.h"
#include "engine/gst/RegularFile.h"
#include "engine/gst/SourceResolver.h"

#include <gst/gst.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <vector>

namespace wavelon {
namespace {

// enough for every type finder but those that want a long run of MPEG frames
constexpr size_t kProbeBytes = 16 * 1024;

std::vector<guint8> readHead(const std::string& path) {
    const RegularFile file(path);
    const auto bytes = file.readAt(0, size_t(std::min<uint64_t>(kProbeBytes, file.size())));
    return bytes ? *bytes : std::vector<guint8>{};
}

bool takesPlayableKlass(GstElementFactory* factory) {
    const gchar* klass = gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS);
    if (klass == nullptr) return false;
    return std::strstr(klass, "Demuxer") || std::strstr(klass, "Decoder/Audio") ||
           std::strstr(klass, "Parser/Audio");
}

// an element that turns these caps towards audio
GList* decodingFactories() {
    // the plug-ins do not change while the player runs; the list is kept for its life
    static GList* const factories = gst_element_factory_list_get_elements(
        GST_ELEMENT_FACTORY_TYPE_DECODER | GST_ELEMENT_FACTORY_TYPE_DEMUXER |
            GST_ELEMENT_FACTORY_TYPE_PARSER,
        GST_RANK_MARGINAL);
    return factories;
}

bool hasElementFor(const GstCaps* caps) {
    GList* taking = gst_element_factory_list_filter(decodingFactories(), caps, GST_PAD_SINK, FALSE);
    bool found = false;
    for (GList* item = taking; item != nullptr && !found; item = item->next)
        found = takesPlayableKlass(GST_ELEMENT_FACTORY(item->data));
    gst_plugin_feature_list_free(taking);
    return found;
}

// The type finders' own view of the file's first bytes, as GStreamer's type-find helper
// gives it, but in two rounds: the finders of every plug-in but the FFmpeg wrapper
// first, and that one's only when they found nothing. Loading the wrapper maps all of
// FFmpeg's libraries (some 35 MiB for the rest of the run), and its finders only know
// rare formats: a folder of music, pictures and texts never needs them.
struct ProbeData {
    const std::vector<guint8>& bytes;
    GstTypeFindProbability best = GST_TYPE_FIND_NONE;
    GstCaps* caps = nullptr;
};

const guint8* peekProbe(gpointer data, gint64 offset, guint size) {
    const auto& probe = *static_cast<ProbeData*>(data);
    const auto length = gint64(probe.bytes.size());
    if (offset < 0) offset += length;
    if (offset < 0 || offset + gint64(size) > length) return nullptr;
    return probe.bytes.data() + offset;
}

void suggestProbe(gpointer data, guint probability, GstCaps* caps) {
    auto& probe = *static_cast<ProbeData*>(data);
    if (probability <= guint(probe.best)) return;
    probe.best = GstTypeFindProbability(probability);
    gst_caps_replace(&probe.caps, caps);
}

guint64 probeLength(gpointer data) { return static_cast<ProbeData*>(data)->bytes.size(); }

bool fromFfmpeg(GstPluginFeature* finder) {
    return g_strcmp0(gst_plugin_feature_get_plugin_name(finder), "libav") == 0;
}

void findTypeIn(GList* finders, bool ffmpegRound, ProbeData& probe) {
    GstTypeFind find{peekProbe, suggestProbe, &probe, probeLength, {}};
    for (GList* item = finders; item != nullptr; item = item->next) {
        auto* finder = GST_TYPE_FIND_FACTORY(item->data);
        if (fromFfmpeg(GST_PLUGIN_FEATURE(finder)) != ffmpegRound) continue;
        gst_type_find_factory_call_function(finder, &find);
        if (probe.best == GST_TYPE_FIND_MAXIMUM) return;
    }
}

// nullptr when no finder knows the bytes
GstCaps* findType(const std::vector<guint8>& bytes, GstTypeFindProbability& probability) {
    GList* finders = gst_type_find_factory_get_list();
    finders = g_list_sort(finders, gst_plugin_feature_rank_compare_func);
    ProbeData probe{bytes};
    findTypeIn(finders, false, probe);
    if (probe.caps == nullptr) findTypeIn(finders, true, probe);
    gst_plugin_feature_list_free(finders);
    probability = probe.best;
    return probe.caps;
}

}  // namespace

bool gstreamerPlays(const std::string& path) {
    // a metafile holds no sound of its own; it plays what it lists, a file or a stream
    if (isMetafilePath(path)) return resolveSource(path).source.has_value();
    if (!gst_is_initialized()) gst_init(nullptr, nullptr);
    const std::vector<guint8> head = readHead(path);
    if (head.empty()) return false;
    GstTypeFindProbability probability = GST_TYPE_FIND_NONE;
    GstCaps* caps = findType(head, probability);
    if (caps == nullptr) return false;
    const gchar* type = gst_structure_get_name(gst_caps_get_structure(caps, 0));
    // pictures, texts and documents have no sound, whatever element takes them
    const bool mayHoldSound = g_str_has_prefix(type, "audio/") ||
                              g_str_has_prefix(type, "application/") ||
                              g_str_has_prefix(type, "video/");
    const bool plays = probability >= GST_TYPE_FIND_LIKELY && mayHoldSound && hasElementFor(caps);
    gst_caps_unref(caps);
    return plays;
}

void prepareMediaProbe() {
    if (!gst_is_initialized()) gst_init(nullptr, nullptr);
    decodingFactories();
    // a picture's bytes run the common finders, and so load their plug-ins, but not the
    // FFmpeg wrapper's
    static const guint8 kJpegStart[] = {0xFF, 0xD8, 0xFF, 0xE0, 0, 0x10, 'J', 'F', 'I', 'F', 0};
    GstTypeFindProbability probability = GST_TYPE_FIND_NONE;
    if (GstCaps* caps = findType(std::vector<guint8>(std::begin(kJpegStart), std::end(kJpegStart)),
                                 probability))
        gst_caps_unref(caps);
}

bool isTaggedRateFormat(const GstCaps* fileType) {
    if (fileType == nullptr || gst_caps_is_empty(fileType) || gst_caps_is_any(fileType))
        return true;
    const GstStructure* type = gst_caps_get_structure(fileType, 0);
    const std::string_view name = gst_structure_get_name(type);
    if (name == "audio/mpeg") {
        // version 1 is layers I to III; 2 and 4 are AAC
        gint version = 1;
        gst_structure_get_int(type, "mpegversion", &version);
        return version == 1;
    }
    static constexpr std::array<std::string_view, 8> kTypes = {"application/x-id3",
                                                               "audio/x-wav",
                                                               "audio/x-rf64",
                                                               "video/x-ms-asf",
                                                               "audio/midi",
                                                               "audio/riff-midi",
                                                               "application/vnd.rn-realmedia",
                                                               "application/x-pn-realaudio"};
    return std::find(kTypes.begin(), kTypes.end(), name) != kTypes.end();
}

}  // namespace wavelon
