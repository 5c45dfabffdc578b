#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wavelon {

// True for an http or https URI (the scheme in any letter case).
bool isNetworkUri(std::string_view uri);

// The first reference of an HLS playlist that leads off the network: a URI line or a
// tag's URI attribute (variants, renditions, keys, maps) whose scheme is neither http
// nor https. A relative reference resolves against the playlist's own http(s) URL, so
// only a scheme of its own leads elsewhere; a scheme is read as GStreamer reads one
// (letters, digits, '+', '-' or '.' before a ':'). nullopt when every one stays on the
// network.
std::optional<std::string> firstOffNetworkReference(std::string_view playlist);

}  // namespace wavelon
