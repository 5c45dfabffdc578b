/*
 * Reads a server's answer out of a GStreamer message structure and prepares its texts for judging
 * and showing. streamAnswerOf takes the status from the outer structure, then has takeHeader visit
 * the fields of the nested headers and fill in the same StreamAnswer through HeaderSearch. What
 * the server did not send keeps its default.
 */
#include "engine/gst/StreamAnswer.h"

#include "engine/gst/LegacyText.h"
#include "text/PlainText.h"
#include "text/TextCaps.h"

#include <algorithm>
#include <array>

namespace wavelon {
namespace {

struct HeaderSearch {
    StreamAnswer* answer;
};

gboolean takeHeader(GQuark field, const GValue* value, gpointer data) {
    StreamAnswer& answer = *static_cast<HeaderSearch*>(data)->answer;
    // HTTP header names ignore case, so they are lowered before comparing.
    const std::string name = asciiLowered(g_quark_to_string(field));
    // a header sent twice is a list of its values; the first one counts
    const GValue* first = value;
    if (GST_VALUE_HOLDS_ARRAY(value) && gst_value_array_get_size(value) > 0)
        first = gst_value_array_get_value(value, 0);
    // TRUE keeps the walk going; FALSE would lose the headers after an unusable one.
    if (!G_VALUE_HOLDS_STRING(first)) return TRUE;
    const char* text = g_value_get_string(first);
    if (!text) return TRUE;
    if (name == "content-type") {
        const std::string_view type(text);
        // "Audio/MPEG; charset=utf-8" becomes "audio/mpeg"; without a semicolon the whole text is
        // taken.
        answer.contentType = asciiLowered(trimmedAscii(type.substr(0, type.find(';'))));
    } else if (name == "content-length") {
        // Only the header's presence counts; its value is not read.
        answer.hasLength = true;
    } else if (name == "icy-name") {
        answer.name = stationNameOf(text);
    }
    return TRUE;
}

}  // namespace

std::optional<StreamAnswer> streamAnswerOf(const GstStructure* structure) {
    if (!structure || !gst_structure_has_name(structure, "http-headers")) return std::nullopt;
    StreamAnswer answer;
    guint status = 0;
    if (gst_structure_get_uint(structure, "http-status-code", &status)) answer.status = status;
    GstStructure* headers = nullptr;
    if (gst_structure_get(structure, "response-headers", GST_TYPE_STRUCTURE, &headers, nullptr) &&
        headers) {
        HeaderSearch search{&answer};
        gst_structure_foreach(headers, &takeHeader, &search);
        // gst_structure_get handed out a copy of the headers, which is this function's to free.
        gst_structure_free(headers);
    }
    return answer;
}

std::string stationNameOf(std::string_view bytes) {
    return shownText(textFromLegacyBytes(trimmedAscii(bytes)));
}

// Compares exactly, so the type must come lowered and without parameters, as takeHeader leaves it.
bool isSoundType(std::string_view contentType) {
    static constexpr std::array<std::string_view, 6> kOtherSoundTypes = {
        "",
        "application/ogg",
        "application/x-ogg",
        "application/octet-stream",
        "application/vnd.apple.mpegurl",
        "application/x-mpegurl",
    };
    return contentType.substr(0, 6) == "audio/" || contentType.substr(0, 6) == "video/" ||
           std::find(kOtherSoundTypes.begin(), kOtherSoundTypes.end(), contentType) !=
               kOtherSoundTypes.end();
}

std::string streamHostOf(std::string_view url) {
    const std::size_t start = url.find("://");
    if (start == std::string_view::npos) return std::string(url);
    std::string_view authority = url.substr(start + 3);
    // The path and query go first, because an '@' in them would be mistaken for the end of a user
    // name.
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // The last '@' counts, as a password may hold one itself: "user:a@b@host:8000" leaves
    // "host:8000".
    const std::size_t at = authority.rfind('@');
    if (at != std::string_view::npos) authority.remove_prefix(at + 1);
    return std::string(authority);
}

}  // namespace wavelon
