/*
 * Sorts a piece of text into an album, media, stream or unsupported location, and turns an
 * absolute path back into a file URI. classifyLocation reduces a local URI or a relative path to
 * one absolute path, which localPath cleans and tells apart by extension. Rejection is a
 * default-constructed OpenLocation, so callers test the kind.
 */
#include "core/OpenLocation.h"

#include "core/DropList.h"
#include "text/PlainText.h"
#include "text/TextCaps.h"

namespace wavelon {

namespace {

bool isAlbumName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::string_view name = path.substr(slash == std::string_view::npos ? 0 : slash + 1);
    // The name must be longer than the extension, so "/a/.wvl" is media while "/a/x.WVL" is an
    // album.
    return name.size() > 4 && asciiLowered(name.substr(name.size() - 4)) == ".wvl";
}

OpenLocation localPath(std::string path) {
    std::optional<std::string> clean = cleanAbsolutePath(path);
    if (!clean) return {};
    const OpenKind kind = isAlbumName(*clean) ? OpenKind::Album : OpenKind::Media;
    return OpenLocation{kind, std::move(*clean)};
}

bool isUnreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

OpenLocation classifyLocation(std::string_view text, std::string_view workingDirectory) {
    if (text.empty()) return {};
    if (const std::size_t scheme = urlSchemeLength(text)) {
        if (isStreamUrl(text)) {
            if (!fitsLocation(text)) return {};
            return OpenLocation{OpenKind::Stream, std::string(text)};
        }
        if (asciiLowered(text.substr(0, scheme)) != "file:" || text.substr(scheme, 2) != "//")
            return {};
        std::string_view rest = text.substr(scheme + 2);
        const std::size_t slash = rest.find('/');
        if (slash == std::string_view::npos) return {};
        const std::string host = asciiLowered(rest.substr(0, slash));
        if (!host.empty() && host != "localhost") return {};
        // a query or fragment is no part of a file's name
        rest = rest.substr(slash);
        rest = rest.substr(0, rest.find_first_of("?#"));
        // Decoding comes after the cut, so an escaped "?" or "#" stays in the name: "/a%23b.mp3?x"
        // becomes "/a#b.mp3".
        return localPath(percentDecoded(rest));
    }
    if (text.front() == '/') return localPath(std::string(text));
    if (workingDirectory.empty() || workingDirectory.front() != '/') return {};
    return localPath(std::string(workingDirectory) + "/" + std::string(text));
}

std::string fileUri(std::string_view absolutePath) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file://";
    for (const char c : absolutePath) {
        // Where char is signed, a byte above 0x7F would shift to a negative index into kHex; as
        // unsigned, 0xEA gives digits 14 and 10, "%EA".
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(byte) || c == '/') {
            uri.push_back(c);
        } else {
            uri.push_back('%');
            uri.push_back(kHex[byte >> 4]);
            uri.push_back(kHex[byte & 0xF]);
        }
    }
    return uri;
}

}  // namespace wavelon
