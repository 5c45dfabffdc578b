/*
 * Works out which answers are lists and turns the texts inside a fetched list into absolute URLs.
 * readRemoteList gets the texts from dropListEntryTexts, puts each through resolvedRemoteUrl, then
 * asks remoteListKindByName whether the result is a list in its own right. Both steps rest on
 * partsOf, which splits a URL, while joined puts one together again. No state is kept between
 * calls: the caller carries the chain of lists that guards against loops.
 */
#include "core/RemoteList.h"

#include <algorithm>
#include <optional>

#include "text/PlainText.h"
#include "text/TextCaps.h"

namespace wavelon {

namespace {

// The parts of a URL reference (RFC 3986, appendix B); a part not written is nullopt.
struct UrlParts {
    std::optional<std::string> scheme;
    std::optional<std::string> authority;
    std::string path;
    std::optional<std::string> query;
};

UrlParts partsOf(std::string_view text) {
    UrlParts parts;
    text = text.substr(0, text.find('#'));
    // A colon ends a scheme only when it comes before any '/' or '?', so "a/b:c" is all path.
    const std::size_t schemeEnd = text.find_first_of(":/?");
    if (schemeEnd != std::string_view::npos && schemeEnd > 0 && text[schemeEnd] == ':') {
        parts.scheme = asciiLowered(text.substr(0, schemeEnd));
        text.remove_prefix(schemeEnd + 1);
    }
    if (text.substr(0, 2) == "//") {
        text.remove_prefix(2);
        const std::size_t end = std::min(text.find_first_of("/?"), text.size());
        parts.authority = std::string(text.substr(0, end));
        text.remove_prefix(end);
    }
    // "a?" gives an empty query, not nullopt, so joined writes its "?" again.
    const std::size_t question = std::min(text.find('?'), text.size());
    parts.path = std::string(text.substr(0, question));
    if (question < text.size()) parts.query = std::string(text.substr(question + 1));
    return parts;
}

// RFC 3986, 5.2.4
std::string withoutDotSegments(std::string_view path) {
    // "/a/b/../c" moves "/a" and "/b" to out, then "/../c" takes "/b" off again and leaves "/c",
    // giving "/a/c".
    std::string out;
    while (!path.empty()) {
        if (path.substr(0, 3) == "../") {
            path.remove_prefix(3);
        } else if (path.substr(0, 2) == "./") {
            path.remove_prefix(2);
        } else if (path.substr(0, 3) == "/./") {
            path.remove_prefix(2);
        } else if (path == "/.") {
            path = "/";
        } else if (path.substr(0, 4) == "/../" || path == "/..") {
            // The slash after the dots stays, as the next segment begins with it. With out already
            // empty there is nothing to take off, so a ".." too many never climbs above the root.
            path = path.size() == 3 ? std::string_view("/") : path.substr(3);
            const std::size_t slash = out.rfind('/');
            out.erase(slash == std::string::npos ? 0 : slash);
        } else if (path == "." || path == "..") {
            path = {};
        } else {
            // Searching from 1 keeps a leading slash with its segment and takes at least one
            // character, so the loop ends.
            const std::size_t next = path.find('/', 1);
            const std::size_t end = next == std::string_view::npos ? path.size() : next;
            out.append(path.substr(0, end));
            path.remove_prefix(end);
        }
    }
    return out;
}

// RFC 3986, 5.2.3
std::string mergedPath(const UrlParts& base, std::string_view reference) {
    if (base.authority && base.path.empty()) return "/" + std::string(reference);
    const std::size_t slash = base.path.rfind('/');
    if (slash == std::string::npos) return std::string(reference);
    // "/lists/a.pls" with "b.mp3" gives "/lists/b.mp3".
    return base.path.substr(0, slash + 1) + std::string(reference);
}

// The scheme must be set, as it is read unchecked.
std::string joined(const UrlParts& parts) {
    std::string url = *parts.scheme + ":";
    if (parts.authority) url += "//" + *parts.authority;
    url += parts.path;
    if (parts.query) url += "?" + *parts.query;
    return url;
}

std::string lastPathName(std::string_view url) {
    const std::string path = partsOf(url).path;
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name; a path ending in a
    // slash gives "".
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

DropListKind remoteListKindByName(std::string_view url) { return dropListKind(lastPathName(url)); }

DropListKind remoteListKind(std::string_view url, std::string_view contentType) {
    if (const DropListKind named = remoteListKindByName(url); named != DropListKind::None)
        return named;
    const std::string type =
        asciiLowered(trimmedAscii(contentType.substr(0, contentType.find(';'))));
    if (type == "audio/x-scpls" || type == "application/pls+xml") return DropListKind::Pls;
    if (type == "application/vnd.apple.mpegurl" || type == "application/x-mpegurl" ||
        type == "audio/x-mpegurl" || type == "audio/mpegurl")
        return DropListKind::M3u8;
    return DropListKind::None;
}

bool isHlsPlaylist(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    // Bytes that are all blanks become an empty view; passing npos to substr would throw.
    bytes = bytes.substr(bytes.find_first_not_of(" \t\r\n") == std::string_view::npos
                             ? bytes.size()
                             : bytes.find_first_not_of(" \t\r\n"));
    if (bytes.substr(0, 7) != "#EXTM3U") return false;
    for (std::size_t at = bytes.find("#EXT-X-"); at != std::string_view::npos;
         at = bytes.find("#EXT-X-", at + 1)) {
        // The tag counts only at the start of a line. The text begins with "#EXTM3U", so at is
        // never 0 here and at - 1 is a valid index.
        if (bytes[at - 1] == '\n' || bytes[at - 1] == '\r') return true;
    }
    return false;
}

std::string resolvedRemoteUrl(std::string_view base, std::string_view reference) {
    if (reference.find('\0') != std::string_view::npos) return {};
    const UrlParts from = partsOf(base);
    const UrlParts ref = partsOf(reference);
    UrlParts to;
    // A reference with a scheme takes nothing from the base.
    if (ref.scheme) {
        to = ref;
        to.path = withoutDotSegments(ref.path);
    } else {
        to.scheme = from.scheme;
        if (ref.authority) {
            to.authority = ref.authority;
            to.path = withoutDotSegments(ref.path);
            to.query = ref.query;
        } else {
            to.authority = from.authority;
            // "" and "?x=1" stay on the base's path; the base's query survives only when the
            // reference writes none.
            if (ref.path.empty()) {
                to.path = from.path;
                to.query = ref.query ? ref.query : from.query;
            } else {
                to.path = withoutDotSegments(ref.path.front() == '/' ? ref.path
                                                                     : mergedPath(from, ref.path));
                to.query = ref.query;
            }
        }
    }
    // Must come before joined, which needs a scheme.
    if (!to.scheme) return {};
    std::string url = joined(to);
    // "%00" would reach a server as a NUL in the name it asks for
    if (!isStreamUrl(url) || !fitsLocation(url) || url.find("%00") != std::string::npos) return {};
    return url;
}

std::vector<RemoteEntry> readRemoteList(DropListKind kind, std::string_view bytes,
                                        std::string_view baseUrl,
                                        const std::vector<std::string>& chain,
                                        const LegacyDecoder& legacy) {
    std::vector<RemoteEntry> entries;
    for (const std::string& text : dropListEntryTexts(kind, bytes, legacy)) {
        if (!fitsLocation(text)) continue;
        std::string url = resolvedRemoteUrl(baseUrl, text);
        if (url.empty()) continue;
        // Judged on the resolved URL, because a reference such as "?page=2" takes its name from
        // the base.
        const bool isList = remoteListKindByName(url) != DropListKind::None;
        if (isList) {
            const bool seen =
                url == baseUrl || std::find(chain.begin(), chain.end(), url) != chain.end();
            // Stops lists that name each other from being fetched in circles. With the limit at 4,
            // a chain of 3 still admits a list, and a chain of 4 admits only entries that are not
            // lists.
            if (seen || int(chain.size()) >= kMaxRemoteListDepth) continue;
        }
        entries.push_back(RemoteEntry{std::move(url), isList});
    }
    return entries;
}

}  // namespace wavelon
