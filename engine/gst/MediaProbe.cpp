#include "engine/gst/MediaProbe.h"

#include "engine/gst/Metafile.h"
#include "engine/gst/SourceResolver.h"

#include <gst/base/gsttypefindhelper.h>
#include <gst/gst.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <string_view>
#include <vector>

namespace wavelon {
namespace {

// enough for every type finder but those that want a long run of MPEG frames
constexpr std::streamsize kProbeBytes = 16 * 1024;

std::vector<guint8> readHead(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<guint8> bytes(kProbeBytes);
    if (!file) return {};
    file.read(reinterpret_cast<char*>(bytes.data()), kProbeBytes);
    bytes.resize(std::size_t(file.gcount()));
    return bytes;
}

std::string extensionOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    return path.substr(dot + 1);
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

}  // namespace

bool gstreamerPlays(const std::string& path) {
    // a metafile holds no sound of its own; it plays what it lists, a file or a stream
    if (isMetafilePath(path)) return resolveSource(path).source.has_value();
    if (!gst_is_initialized()) gst_init(nullptr, nullptr);
    const std::vector<guint8> head = readHead(path);
    if (head.empty()) return false;
    const std::string extension = extensionOf(path);
    GstTypeFindProbability probability = GST_TYPE_FIND_NONE;
    GstCaps* caps = gst_type_find_helper_for_data_with_extension(
        nullptr, head.data(), head.size(), extension.empty() ? nullptr : extension.c_str(),
        &probability);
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
    // bytes no type finder claims make every one of them run, and so load its plug-in
    const std::vector<guint8> nothing(4096, 'x');
    if (GstCaps* caps =
            gst_type_find_helper_for_data(nullptr, nothing.data(), nothing.size(), nullptr))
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
