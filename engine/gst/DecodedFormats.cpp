#include "engine/gst/DecodedFormats.h"

#include <gst/gst.h>

#include <array>
#include <cstring>
#include <initializer_list>

namespace wavelon {
namespace {

struct Format {
    std::initializer_list<const char*> patterns;
    // each of these needs a demuxer or an audio decoder that takes it
    std::initializer_list<const char*> streams;
};

// The common formats of music files that the listed types leave out.
const std::array<Format, 7> kFormats = {{
    {{"*.flac"}, {"audio/x-flac"}},
    {{"*.ogg", "*.oga"}, {"application/ogg", "audio/x-vorbis"}},
    {{"*.opus"}, {"application/ogg", "audio/x-opus"}},
    {{"*.m4a", "*.aac"}, {"audio/x-m4a", "audio/mpeg, mpegversion=(int)4"}},
    {{"*.wv"}, {"audio/x-wavpack"}},
    {{"*.aif", "*.aiff"}, {"audio/x-aiff"}},
    {{"*.au", "*.snd"}, {"audio/x-au"}},
}};

bool takesStreamTowardsSound(GstElementFactory* factory) {
    const gchar* klass = gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS);
    return klass != nullptr && (std::strstr(klass, "Demuxer") != nullptr ||
                                std::strstr(klass, "Decoder/Audio") != nullptr);
}

bool hasElementTaking(GList* factories, const char* stream) {
    GstCaps* caps = gst_caps_from_string(stream);
    GList* taking = gst_element_factory_list_filter(factories, caps, GST_PAD_SINK, FALSE);
    gst_caps_unref(caps);
    bool found = false;
    for (GList* item = taking; item != nullptr && !found; item = item->next)
        found = takesStreamTowardsSound(GST_ELEMENT_FACTORY(item->data));
    gst_plugin_feature_list_free(taking);
    return found;
}

}  // namespace

std::vector<std::string> decodedFormatPatterns() {
    if (!gst_is_initialized()) gst_init(nullptr, nullptr);
    GList* factories = gst_element_factory_list_get_elements(
        GST_ELEMENT_FACTORY_TYPE_DECODER | GST_ELEMENT_FACTORY_TYPE_DEMUXER, GST_RANK_MARGINAL);
    std::vector<std::string> patterns;
    for (const Format& format : kFormats) {
        bool decoded = true;
        for (const char* stream : format.streams)
            decoded = decoded && hasElementTaking(factories, stream);
        if (decoded)
            patterns.insert(patterns.end(), format.patterns.begin(), format.patterns.end());
    }
    gst_plugin_feature_list_free(factories);
    return patterns;
}

}  // namespace wavelon
