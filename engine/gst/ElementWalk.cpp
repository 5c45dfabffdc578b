/*
 * Walks GStreamer iterators and identifies elements by their factory, for callers that search a
 * pipeline.
 */
#include "engine/gst/ElementWalk.h"

#include <cstring>

namespace wavelon {

bool anyElement(GstIterator* elements, const std::function<bool(GstElement*)>& matches) {
    bool found = false;
    bool walking = true;
    GValue item = G_VALUE_INIT;
    while (walking && !found) {
        switch (gst_iterator_next(elements, &item)) {
            case GST_ITERATOR_OK:
                found = matches(GST_ELEMENT(g_value_get_object(&item)));
                // Releases the element but keeps the value's type for the next item, so matches
                // must take its own reference to keep an element.
                g_value_reset(&item);
                break;
            case GST_ITERATOR_RESYNC:
                gst_iterator_resync(elements);
                break;
            // An iterator error ends the walk like a normal end, with found still false.
            case GST_ITERATOR_DONE:
            case GST_ITERATOR_ERROR:
                walking = false;
                break;
        }
    }
    g_value_unset(&item);
    gst_iterator_free(elements);
    return found;
}

bool madeBy(GstElement* element, const char* factoryName) {
    GstElementFactory* factory = gst_element_get_factory(element);
    return factory && std::strcmp(GST_OBJECT_NAME(factory), factoryName) == 0;
}

}  // namespace wavelon
