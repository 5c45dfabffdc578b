/*
 * Walks a GStreamer iterator and stops at the first element whose factory metadata classes it as
 * an audio decoder.
 */
#include "engine/gst/DecoderScan.h"

#include <cstring>

namespace wavelon {
namespace {

bool isAudioDecoder(GstElement* element) {
    GstElementFactory* factory = gst_element_get_factory(element);
    if (!factory) return false;
    const gchar* klass = gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS);
    // A substring match also accepts longer classes, such as "Codec/Decoder/Audio".
    return klass && std::strstr(klass, "Decoder/Audio");
}

}  // namespace

bool yieldsAudioDecoder(GstIterator* elements) {
    bool found = false;
    bool walking = true;
    GValue item = G_VALUE_INIT;
    while (walking && !found) {
        switch (gst_iterator_next(elements, &item)) {
            case GST_ITERATOR_OK:
                found = isAudioDecoder(GST_ELEMENT(g_value_get_object(&item)));
                // Drops the reference to the element and leaves the value ready for the next call.
                g_value_reset(&item);
                break;
            case GST_ITERATOR_RESYNC:
                // Nothing needs undoing before the new walk, since found is still false whenever
                // the loop gets here.
                gst_iterator_resync(elements);
                break;
            case GST_ITERATOR_DONE:
            // An iterator error ends the walk like a normal end, and the answer is then false.
            case GST_ITERATOR_ERROR:
                walking = false;
                break;
        }
    }
    g_value_unset(&item);
    gst_iterator_free(elements);
    return found;
}

}  // namespace wavelon
