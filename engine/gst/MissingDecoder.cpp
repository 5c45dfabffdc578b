#include "engine/gst/MissingDecoder.h"

#include <gst/pbutils/pbutils.h>

namespace wavelon {

std::optional<std::string> missingDecoderOf(GstMessage* message) {
    if (!gst_is_missing_plugin_message(message)) return std::nullopt;
    gst_pb_utils_init();  // the descriptions' translations; once is enough, again is free
    gchar* description = gst_missing_plugin_message_get_description(message);
    if (!description) return std::nullopt;
    std::string text = description;
    g_free(description);
    return text;
}

}  // namespace wavelon
