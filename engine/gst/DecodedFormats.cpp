/*
 * Works out which rows of the file type table the installed plug-ins can decode. The demuxer and
 * decoder factories are fetched once, then filtered by the caps of each stream a row names. A
 * row's patterns are added only if none of its streams lacks a suitable element.
 */
#include "engine/gst/DecodedFormats.h"

#include "engine/FileTypeTable.h"

#include <gst/gst.h>

#include <cstring>

namespace wavelon {
namespace {

// The factory list also holds decoders for video and images; one of those accepting a stream does
// not count.
bool takesStreamTowardsSound(GstElementFactory* factory) {
    const gchar* klass = gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS);
    return klass != nullptr && (std::strstr(klass, "Demuxer") != nullptr ||
                                std::strstr(klass, "Decoder/Audio") != nullptr);
}

bool hasElementTaking(GList* factories, std::string_view stream) {
    GstCaps* caps = gst_caps_from_string(std::string(stream).c_str());
    // FALSE asks only that the caps intersect, not that the pad accepts all of them. The result is
    // a new list, freed apart from factories.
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
    // Elements ranked below marginal are left out.
    GList* factories = gst_element_factory_list_get_elements(
        GST_ELEMENT_FACTORY_TYPE_DECODER | GST_ELEMENT_FACTORY_TYPE_DEMUXER, GST_RANK_MARGINAL);
    std::vector<std::string> patterns;
    for (const FileTypeRow& row : kFileTypes) {
        if (row.use != FileTypeUse::Decoded) continue;
        // each stream needs a demuxer or an audio decoder that takes it
        bool decoded = true;
        for (std::string_view stream : listParts(row.streams))
            decoded = decoded && hasElementTaking(factories, stream);
        if (!decoded) continue;
        for (std::string_view pattern : listParts(row.patterns)) patterns.emplace_back(pattern);
    }
    gst_plugin_feature_list_free(factories);
    return patterns;
}

}  // namespace wavelon
