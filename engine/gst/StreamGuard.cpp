/*
 * Screens what playbin builds and reads while a network stream is set. elementSetup looks at an
 * element only while on_ is set: a URI source that names something off the network has its state
 * locked, and an element that reads HLS gets a probe on its sink pad. The probe copies the
 * playlist as its buffers pass and judges the copy at end of stream. Both refusals go through
 * postRefusal, whose bus message is what StreamSession::onRefused reads. on_ is atomic because the
 * UI thread sets it while streaming threads read it.
 */
#include "engine/gst/StreamGuard.h"

#include "engine/gst/NetworkOnlySource.h"
#include "engine/gst/PlaylistReferences.h"
#include "text/TextCaps.h"

#include <string>
#include <string_view>

namespace wavelon {
namespace {

// Far beyond any playlist a station serves; one past it is not read further.
constexpr std::size_t kMaxPlaylistBytes = 4 * 1024 * 1024;
// The reference told in the refusal, cut and made UTF-8: it is a server's text.
constexpr std::size_t kToldReferenceCodePoints = 200;

void postRefusal(GstElement* playbin, std::string_view reference) {
    const std::string told = shownText(reference, kToldReferenceCodePoints);
    // The structure copies the string and the post takes the message over, so nothing is left to
    // free here.
    gst_element_post_message(
        playbin, gst_message_new_application(
                     GST_OBJECT(playbin), gst_structure_new(StreamGuard::kRefused, "uri",
                                                            G_TYPE_STRING, told.c_str(), nullptr)));
}

// A sink can be a URI handler too, so the direction is checked as well as the interface.
bool isUriSource(GstElement* element) {
    return GST_IS_URI_HANDLER(element) &&
           gst_uri_handler_get_uri_type(GST_URI_HANDLER(element)) == GST_URI_SRC;
}

// Named in its sink's caps: elements that take anything (queues, the type finder) pass a
// playlist on without reading it.
bool readsHlsPlaylists(GstElement* element) {
    GstElementFactory* factory = gst_element_get_factory(element);
    if (!factory) return false;
    GstCaps* hls = gst_caps_from_string("application/x-hls");
    bool reads = false;
    for (const GList* item = gst_element_factory_get_static_pad_templates(factory); item && !reads;
         item = item->next) {
        auto* pads = static_cast<GstStaticPadTemplate*>(item->data);
        if (pads->direction != GST_PAD_SINK) continue;
        GstCaps* caps = gst_static_caps_get(&pads->static_caps);
        // ANY caps intersect with everything, so without the first test a queue would count as a
        // playlist reader.
        reads = !gst_caps_is_any(caps) && gst_caps_can_intersect(caps, hls);
        gst_caps_unref(caps);
    }
    gst_caps_unref(hls);
    return reads;
}

// The playlist as it flows into a demuxer, which reads it whole at its end.
struct PlaylistWatch {
    GstElement* playbin;
    std::string text;
    bool tooLong = false;
};

// Exactly 4194304 bytes are still kept. With 4194000 held, a buffer of 500 goes past that: the
// text is freed and tooLong makes later buffers return at once.
void keep(PlaylistWatch& watch, GstBuffer* buffer) {
    const gsize size = gst_buffer_get_size(buffer);
    if (watch.tooLong || watch.text.size() + size > kMaxPlaylistBytes) {
        watch.tooLong = true;
        watch.text.clear();
        return;
    }
    const std::size_t at = watch.text.size();
    watch.text.resize(at + size);
    gst_buffer_extract(buffer, 0, watch.text.data() + at, size);
}

GstPadProbeReturn watchPlaylist(GstPad*, GstPadProbeInfo* info, gpointer data) {
    auto& watch = *static_cast<PlaylistWatch*>(data);
    // Buffers go on to the demuxer unjudged, since a reference may be split between two of them;
    // only the end event is held back.
    if (GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_BUFFER) {
        keep(watch, GST_PAD_PROBE_INFO_BUFFER(info));
        return GST_PAD_PROBE_OK;
    }
    if (GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_BUFFER_LIST) {
        GstBufferList* list = GST_PAD_PROBE_INFO_BUFFER_LIST(info);
        for (guint i = 0; i < gst_buffer_list_length(list); ++i)
            keep(watch, gst_buffer_list_get(list, i));
        return GST_PAD_PROBE_OK;
    }
    GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
    if (!event) return GST_PAD_PROBE_OK;
    switch (GST_EVENT_TYPE(event)) {
        case GST_EVENT_FLUSH_STOP:
        case GST_EVENT_STREAM_START:
            // A flush or a new stream begins another playlist, so text from before it must not be
            // judged with it.
            watch.text.clear();
            watch.tooLong = false;
            return GST_PAD_PROBE_OK;
        case GST_EVENT_EOS: {
            std::optional<std::string> off =
                watch.tooLong ? std::optional<std::string>("a playlist past its size")
                              : firstOffNetworkReference(watch.text);
            watch.text.clear();
            if (!off) return GST_PAD_PROBE_OK;
            // without its end the demuxer never reads what it was given
            postRefusal(watch.playbin, *off);
            return GST_PAD_PROBE_DROP;
        }
        default:
            return GST_PAD_PROBE_OK;
    }
}

void watchPlaylists(GstElement* playbin, GstElement* demuxer) {
    GstPad* pad = gst_element_get_static_pad(demuxer, "sink");
    if (!pad) return;
    // Flush events have to be asked for by name, as the downstream event type leaves them out. The
    // probe owns the PlaylistWatch and deletes it when it is removed, and it outlasts the pad
    // reference dropped below.
    gst_pad_add_probe(
        pad,
        GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_BUFFER_LIST |
                        GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM | GST_PAD_PROBE_TYPE_EVENT_FLUSH),
        &watchPlaylist, new PlaylistWatch{playbin, {}},
        [](gpointer data) { delete static_cast<PlaylistWatch*>(data); });
    gst_object_unref(pad);
}

}  // namespace

void StreamGuard::keepToNetwork(bool on) {
    // Only a real change is passed on: setting true twice calls holdSourcesToNetwork once, and the
    // destructor's false does nothing when already off.
    if (on_.exchange(on) != on) holdSourcesToNetwork(on);
}

void StreamGuard::elementSetup(GstElement* playbin, GstElement* element) const {
    if (!on_.load()) return;
    if (isUriSource(element)) {
        gchar* uri = gst_uri_handler_get_uri(GST_URI_HANDLER(element));
        const std::string reference = uri ? uri : "";
        // The handler gives an allocated string or null, so it is copied before being freed.
        g_free(uri);
        if (isNetworkUri(reference)) return;
        // playbin's bins leave a locked element as it is: it never opens what it names
        gst_element_set_locked_state(element, TRUE);
        postRefusal(playbin, reference.empty() ? std::string_view("a source without a URI")
                                               : std::string_view(reference));
        return;
    }
    if (readsHlsPlaylists(element)) watchPlaylists(playbin, element);
}

}  // namespace wavelon
