#include "engine/gst/MidiLimiter.h"

namespace wavelon {

GstElement* makeMidiLimiter() {
    GstElement* limiter = gst_element_factory_make("audiodynamic", nullptr);
    if (!limiter) return nullptr;
    // hard knee: the soft knee leaves negative peaks past full scale; above 0.7 a fifth
    // of the excess remains, so the synthesizer may reach 2.2 before anything clips
    g_object_set(limiter, "threshold", gfloat(0.7), "ratio", gfloat(0.2), nullptr);
    return limiter;
}

}  // namespace wavelon
