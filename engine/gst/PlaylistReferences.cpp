/*
 * Walks a playlist line by line and stops at the first reference whose own scheme is neither http
 * nor https. Lines starting with '#' are searched for URI attributes, other non-empty lines are
 * taken whole, and both end in the same scheme test.
 */
#include "engine/gst/PlaylistReferences.h"

#include "text/PlainText.h"

namespace wavelon {
namespace {

bool isSchemeChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '-' || c == '.';
}

// "" for a relative reference.
std::string_view schemeOf(std::string_view reference) {
    reference = trimmedAscii(reference);
    std::size_t end = 0;
    while (end < reference.size() && isSchemeChar(reference[end])) ++end;
    if (end == 0 || end == reference.size() || reference[end] != ':') return {};
    return reference.substr(0, end);
}

bool staysOnNetwork(std::string_view reference) {
    return schemeOf(reference).empty() || isNetworkUri(reference);
}

// The first URI attribute of a tag line that leads off the network, quoted or not.
// Attribute names are upper case, but they are looked for in any case.
std::optional<std::string> offNetworkAttribute(std::string_view line) {
    const std::string lowered = asciiLowered(line);
    // Positions found in the lowered copy are used on the original line, so lowering must keep the
    // length. Names that merely end in URI match too.
    for (std::size_t at = lowered.find("uri="); at != std::string::npos;
         at = lowered.find("uri=", at + 4)) {
        std::string_view value = line.substr(at + 4);
        if (!value.empty() && value.front() == '"') {
            value.remove_prefix(1);
            // Without a closing quote, find gives npos and the rest of the line is the value.
            value = value.substr(0, value.find('"'));
        } else {
            value = value.substr(0, value.find(','));
        }
        if (!staysOnNetwork(value)) return std::string(value);
    }
    return std::nullopt;
}

}  // namespace

bool isNetworkUri(std::string_view uri) {
    const std::string scheme = asciiLowered(schemeOf(uri));
    return scheme == "http" || scheme == "https";
}

std::optional<std::string> firstOffNetworkReference(std::string_view playlist) {
    while (!playlist.empty()) {
        const std::size_t end = playlist.find_first_of("\r\n");
        const std::string_view line = trimmedAscii(playlist.substr(0, end));
        // A CRLF is cut at the '\r'; the '\n' left over makes an empty line, skipped below.
        playlist.remove_prefix(end == std::string_view::npos ? playlist.size() : end + 1);
        if (line.empty()) continue;
        if (line.front() == '#') {
            if (auto found = offNetworkAttribute(line)) return found;
        } else if (!staysOnNetwork(line)) {
            return std::string(line);
        }
    }
    return std::nullopt;
}

}  // namespace wavelon
