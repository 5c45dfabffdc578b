#include "engine/gst/RealMediaCodecs.h"

#include <cstring>

namespace wavelon {
namespace {

// the demuxer's "Sometimes" pads are told to the pipeline's own handler after this one,
// which is connected first, as the demuxer is set up before it is linked
void onPadAdded(GstElement*, GstPad* pad, gpointer) {
    GstCaps* caps = gst_pad_get_current_caps(pad);
    if (!caps) return;
    const GstStructure* format = gst_caps_get_structure(caps, 0);
    guint fourcc = 0;
    if (gst_structure_has_name(format, "video/x-unknown-fourcc") &&
        gst_structure_get_uint(format, "fourcc", &fourcc) &&
        fourcc == GST_MAKE_FOURCC('l', 'p', 'c', 'J')) {
        gint rate = 8000;
        gint channels = 1;
        gst_structure_get_int(format, "rate", &rate);
        gst_structure_get_int(format, "channels", &channels);
        GstCaps* realAudio1 =
            gst_caps_new_simple("audio/x-pn-realaudio", "raversion", G_TYPE_INT, 1, "rate",
                                G_TYPE_INT, rate, "channels", G_TYPE_INT, channels, nullptr);
        GstEvent* event = gst_event_new_caps(realAudio1);
        gst_pad_store_sticky_event(pad, event);
        gst_event_unref(event);
        gst_caps_unref(realAudio1);
    }
    gst_caps_unref(caps);
}

}  // namespace

void adaptRealMediaDemuxer(GstElement* element) {
    GstElementFactory* factory = gst_element_get_factory(element);
    if (!factory || std::strcmp(GST_OBJECT_NAME(factory), "rmdemux") != 0) return;
    g_signal_connect(element, "pad-added", G_CALLBACK(onPadAdded), nullptr);
}

}  // namespace wavelon
