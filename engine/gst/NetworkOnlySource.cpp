/*
 * Stands in for the machine's local sources while a stream is held to the network. The element
 * claims every scheme but http and https that the installed sources offer, at a rank that puts it
 * ahead of them. While a hold is on it accepts such a URI and then fails to start with an error;
 * with no hold it refuses the URI, so that GStreamer goes on to the next source. The schemes must
 * be collected before the element is registered.
 */
#include "engine/gst/NetworkOnlySource.h"

#include <gst/base/gstbasesrc.h>
#include <gst/gst.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace wavelon {
namespace {

// A count and not a flag, so that overlapping streams can each hold and let go.
std::atomic<int> holds{0};

// every scheme a source of this machine reads but the network's, null-terminated
std::vector<std::string> schemes;
// Points into the strings of schemes, which must not change once this is filled.
std::vector<const gchar*> schemeList;

struct NetworkOnlySource {
    GstBaseSrc parent;
    gchar* uri;
};

struct NetworkOnlySourceClass {
    GstBaseSrcClass parentClass;
};

GType networkOnlySourceType();

NetworkOnlySource* asSource(gpointer object) {
    return G_TYPE_CHECK_INSTANCE_CAST(object, networkOnlySourceType(), NetworkOnlySource);
}

GstStaticPadTemplate srcTemplate =
    GST_STATIC_PAD_TEMPLATE("src", GST_PAD_SRC, GST_PAD_ALWAYS, GST_STATIC_CAPS_ANY);

// Does not look at holds again: a source that took its URI under a hold fails even if the hold has
// ended since.
gboolean start(GstBaseSrc* source) {
    GST_ELEMENT_ERROR(source, RESOURCE, NOT_AUTHORIZED,
                      ("A stream may not read %s", asSource(source)->uri),
                      ("only http and https while a stream plays"));
    return FALSE;
}

GstURIType uriType(GType) { return GST_URI_SRC; }

// GStreamer reads this list while the element is registered, hence the need to fill it earlier.
const gchar* const* uriProtocols(GType) { return schemeList.data(); }

// The caller frees the copy; before a URI is set it is null.
gchar* getUri(GstURIHandler* handler) { return g_strdup(asSource(handler)->uri); }

gboolean setUri(GstURIHandler* handler, const gchar* uri, GError** error) {
    // Checked only when a URI is given, so a hold does not touch sources already set up.
    if (holds.load() == 0) {
        g_set_error(error, GST_URI_ERROR, GST_URI_ERROR_UNSUPPORTED_PROTOCOL,
                    "no stream plays: another source reads %s", uri);
        return FALSE;
    }
    NetworkOnlySource* self = asSource(handler);
    g_free(self->uri);
    self->uri = g_strdup(uri);
    return TRUE;
}

void uriHandlerInit(gpointer interface, gpointer) {
    auto* handler = static_cast<GstURIHandlerInterface*>(interface);
    handler->get_type = uriType;
    handler->get_protocols = uriProtocols;
    handler->get_uri = getUri;
    handler->set_uri = setUri;
}

GObjectClass* parentClass = nullptr;

void finalize(GObject* object) {
    g_free(asSource(object)->uri);
    // The parent has to finish the clean-up, and it comes last because the instance is still used
    // above.
    parentClass->finalize(object);
}

void classInit(gpointer klass, gpointer) {
    parentClass = G_OBJECT_CLASS(g_type_class_peek_parent(klass));
    G_OBJECT_CLASS(klass)->finalize = finalize;
    GST_BASE_SRC_CLASS(klass)->start = start;
    GstElementClass* elementClass = GST_ELEMENT_CLASS(klass);
    gst_element_class_add_static_pad_template(elementClass, &srcTemplate);
    gst_element_class_set_static_metadata(elementClass, "Network-only source", "Source",
                                          "Refuses local sources while a stream plays", "Wavelon");
}

void instanceInit(GTypeInstance* instance, gpointer) {
    reinterpret_cast<NetworkOnlySource*>(instance)->uri = nullptr;
}

GType networkOnlySourceType() {
    static const GType type = [] {
        GTypeInfo info{};
        info.class_size = sizeof(NetworkOnlySourceClass);
        info.class_init = classInit;
        info.instance_size = sizeof(NetworkOnlySource);
        info.instance_init = instanceInit;
        const GType made = g_type_register_static(GST_TYPE_BASE_SRC, "WavelonNetworkOnlySource",
                                                  &info, GTypeFlags(0));
        const GInterfaceInfo uriHandler{uriHandlerInit, nullptr, nullptr};
        // Added before the type is returned, so that registration already finds the URI handler.
        g_type_add_interface_static(made, GST_TYPE_URI_HANDLER, &uriHandler);
        return made;
    }();
    return type;
}

void collectLocalSchemes() {
    // The lowest rank as the limit brings in sources that would not be picked automatically, too.
    GList* factories =
        gst_element_factory_list_get_elements(GST_ELEMENT_FACTORY_TYPE_SRC, GST_RANK_NONE);
    for (GList* item = factories; item; item = item->next) {
        auto* factory = GST_ELEMENT_FACTORY(item->data);
        // Passes over sources that handle no URIs.
        if (gst_element_factory_get_uri_type(factory) != GST_URI_SRC) continue;
        const gchar* const* protocols = gst_element_factory_get_uri_protocols(factory);
        for (; protocols && *protocols; ++protocols) {
            const std::string scheme = *protocols;
            if (scheme == "http" || scheme == "https") continue;
            if (std::find(schemes.begin(), schemes.end(), scheme) == schemes.end())
                schemes.push_back(scheme);
        }
    }
    gst_plugin_feature_list_free(factories);
    // A separate pass, since growing schemes may move its strings and leave earlier pointers
    // dangling.
    for (const std::string& scheme : schemes) schemeList.push_back(scheme.c_str());
    schemeList.push_back(nullptr);
}

}  // namespace

void registerNetworkOnlySource() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        collectLocalSchemes();
        gst_element_register(nullptr, "wavelonnetworkonlysrc", GST_RANK_PRIMARY + 100,
                             networkOnlySourceType());
    });
}

// Each call with true needs exactly one with false later; the count is atomic because URIs may be
// set on other threads.
void holdSourcesToNetwork(bool on) { holds.fetch_add(on ? 1 : -1); }

}  // namespace wavelon
