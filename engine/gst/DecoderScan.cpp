/*
 * Finds an audio decoder among an iterator's elements by handing anyElement a test of each
 * factory's class.
 */
#include "engine/gst/DecoderScan.h"

#include "engine/gst/ElementWalk.h"

#include <cstring>

namespace wavelon {
namespace {

bool isAudioDecoder(GstElement* element) {
    GstElementFactory* factory = gst_element_get_factory(element);
    if (!factory) return false;
    const gchar* klass = gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS);
    // A substring test, so "Codec/Decoder/Audio" matches too.
    return klass && std::strstr(klass, "Decoder/Audio");
}

}  // namespace

bool yieldsAudioDecoder(GstIterator* elements) { return anyElement(elements, isAudioDecoder); }

}  // namespace wavelon
