#pragma once

// Play lists fetched over http or https: which answers are lists, which one is an HLS
// stream, and the entries a list gives. Bytes in, URLs out; the fetch is the platform's.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/DropList.h"

namespace wavelon {

// A list is a few kilobytes; an answer past this is not one, and is not read further.
inline constexpr std::size_t kMaxRemoteListBytes = 1024 * 1024;
inline constexpr int kRemoteListTimeoutMs = 15000;
// Lists within lists are fetched down to this depth, the list given being the first.
inline constexpr int kMaxRemoteListDepth = 4;

// The kind of list a URL names by its path's last name (query and fragment aside).
DropListKind remoteListKindByName(std::string_view url);

// The kind of list an answer holds: by the name of the URL asked for, else by the
// content type the server gave (parameters aside, letter case ignored).
DropListKind remoteListKind(std::string_view url, std::string_view contentType);

// An HLS playlist: "#EXTM3U" first, and "#EXT-X-" lines. It is one stream, not a list.
bool isHlsPlaylist(std::string_view bytes);

// `reference` resolved against the absolute URL `base` as a browser resolves a link
// (dot segments removed, the fragment dropped); "" when the result is no http or https
// URL, holds a NUL (as written or as "%00") or is longer than a location may be
// (kMaxLocationBytes): a longer one is left out, never cut.
std::string resolvedRemoteUrl(std::string_view base, std::string_view reference);

struct RemoteEntry {
    std::string url;
    bool isList = false;  // named as a list: fetched in its turn

    bool operator==(const RemoteEntry&) const = default;
};

// The entries of a fetched list, in list order. `baseUrl` is where the answer came from
// (after redirects); `chain` the URLs of the lists that led here, the list given first
// and this one last. Every entry is an http or https URL (resolvedRemoteUrl); a list
// entry that is one of `chain` or `baseUrl`, or would lie deeper than
// kMaxRemoteListDepth, is left out.
std::vector<RemoteEntry> readRemoteList(DropListKind kind, std::string_view bytes,
                                        std::string_view baseUrl,
                                        const std::vector<std::string>& chain,
                                        const LegacyDecoder& legacy);

}  // namespace wavelon
