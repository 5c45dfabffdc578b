/*
 * Queues shared bytes on an app source as a single read-only buffer, without copying them, and
 * then marks the end of the stream.
 */
#include "engine/gst/MemorySource.h"

#include <gst/app/gstappsrc.h>

namespace wavelon {

void feedMemorySource(GstElement* source,
                      const std::shared_ptr<const std::vector<uint8_t>>& bytes) {
    if (!GST_IS_APP_SRC(source) || !bytes) return;
    GstAppSrc* appSource = GST_APP_SRC(source);
    gst_app_src_set_stream_type(appSource, GST_APP_STREAM_TYPE_STREAM);
    gst_app_src_set_size(appSource, gint64(bytes->size()));
    // One more than the size, so the single buffer stays below the queue's limit; empty bytes give
    // a limit of 1, since 0 would mean no limit.
    gst_app_src_set_max_bytes(appSource, bytes->size() + 1);
    // the buffer keeps its own reference to the bytes, so the engine may drop them
    auto* keeper = new std::shared_ptr<const std::vector<uint8_t>>(bytes);
    GstBuffer* buffer = gst_buffer_new_wrapped_full(
        GST_MEMORY_FLAG_READONLY, const_cast<uint8_t*>(bytes->data()), bytes->size(), 0,
        bytes->size(), keeper, [](gpointer data) {
            delete static_cast<std::shared_ptr<const std::vector<uint8_t>>*>(data);
        });
    gst_app_src_push_buffer(appSource, buffer);
    gst_app_src_end_of_stream(appSource);
}

}  // namespace wavelon
