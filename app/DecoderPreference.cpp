/*
 * Raises one decoder's rank in GStreamer's registry, or does nothing when that decoder is not
 * installed.
 */
#include "app/DecoderPreference.h"

#include <gst/gst.h>

namespace wavelon {

void preferLeanDecoders() {
    if (!gst_is_initialized()) gst_init(nullptr, nullptr);
    GstPluginFeature* mpg123 = gst_registry_lookup_feature(gst_registry_get(), "mpg123audiodec");
    if (mpg123 == nullptr) return;
    if (gst_plugin_feature_get_rank(mpg123) < GST_RANK_PRIMARY)
        gst_plugin_feature_set_rank(mpg123, GST_RANK_PRIMARY);
    // The lookup returned a reference of our own, to be dropped here.
    gst_object_unref(mpg123);
}

}  // namespace wavelon
