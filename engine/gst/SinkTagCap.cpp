/*
 * Rewrites tag events on their way into a sink so that their strings stay within the cap. A probe
 * on the sink's pad sees each downstream event and passes on those that are not tags. For a tag
 * event it asks tagsForSink for a cut list, and only when it gets one does a new event take the
 * old one's place.
 */
#include "engine/gst/SinkTagCap.h"

#include <string>

#include "text/TextCaps.h"

namespace wavelon {

namespace {

std::string forSink(const char* text) {
    return shownText(text, kMaxShownCodePoints, kMaxStreamNameBytes);
}

// Compares each string with its cut form, so a list that already fits is neither copied nor sent
// as a new event.
bool needsCut(const GstTagList* tags) {
    for (gint tag = 0; tag < gst_tag_list_n_tags(tags); ++tag) {
        const gchar* name = gst_tag_list_nth_tag_name(tags, guint(tag));
        for (guint i = 0; i < gst_tag_list_get_tag_size(tags, name); ++i) {
            const GValue* value = gst_tag_list_get_value_index(tags, name, i);
            if (G_VALUE_HOLDS_STRING(value) && g_value_get_string(value) &&
                forSink(g_value_get_string(value)) != g_value_get_string(value))
                return true;
        }
    }
    return false;
}

GstPadProbeReturn capTagEvent(GstPad*, GstPadProbeInfo* info, gpointer) {
    GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
    if (GST_EVENT_TYPE(event) != GST_EVENT_TAG) return GST_PAD_PROBE_OK;
    GstTagList* tags = nullptr;
    gst_event_parse_tag(event, &tags);
    if (GstTagList* cut = tagsForSink(tags)) {
        GstEvent* replacement = gst_event_new_tag(cut);
        // The same sequence number lets the replacement still be matched with whatever caused the
        // original.
        gst_event_set_seqnum(replacement, gst_event_get_seqnum(event));
        // The probe swaps the event itself, so it must drop the old reference; the new event's
        // reference passes to the pad through `info`.
        gst_event_unref(event);
        GST_PAD_PROBE_INFO_DATA(info) = replacement;
    }
    return GST_PAD_PROBE_OK;
}

}  // namespace

GstTagList* tagsForSink(const GstTagList* tags) {
    if (!needsCut(tags)) return nullptr;
    GstTagList* cut = gst_tag_list_copy(tags);
    // Loops over `tags`, not `cut`, because removing and adding tags would shift the indices of
    // the list being changed.
    for (gint tag = 0; tag < gst_tag_list_n_tags(tags); ++tag) {
        const gchar* name = gst_tag_list_nth_tag_name(tags, guint(tag));
        if (gst_tag_get_type(name) != G_TYPE_STRING) continue;
        // The whole tag goes first, then its values come back in their order; appending without
        // this would keep the long strings beside the cut ones.
        gst_tag_list_remove_tag(cut, name);
        for (guint i = 0; i < gst_tag_list_get_tag_size(tags, name); ++i) {
            const GValue* value = gst_tag_list_get_value_index(tags, name, i);
            if (!G_VALUE_HOLDS_STRING(value) || !g_value_get_string(value)) continue;
            const std::string text = forSink(g_value_get_string(value));
            // a text of control characters alone leaves nothing to name
            if (!text.empty())
                gst_tag_list_add(cut, GST_TAG_MERGE_APPEND, name, text.c_str(), nullptr);
        }
    }
    return cut;
}

void capTagsReachingSink(GstElement* sink) {
    GstPad* pad = sink ? gst_element_get_static_pad(sink, "sink") : nullptr;
    if (!pad) return;
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM, &capTagEvent, nullptr, nullptr);
    gst_object_unref(pad);
}

}  // namespace wavelon
