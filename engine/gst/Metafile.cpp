#include "engine/gst/Metafile.h"

#include <cctype>

#include "text/PlainText.h"

namespace wavelon {
namespace {

// A scheme is letters, digits, "+", "-" or "." after a leading letter, ended by ":".
// One letter alone is taken for a drive name, not a scheme.
std::optional<std::string> schemeOf(std::string_view location) {
    const size_t colon = location.find(':');
    if (colon == std::string_view::npos || colon < 2) return std::nullopt;
    if (!std::isalpha(static_cast<unsigned char>(location[0]))) return std::nullopt;
    for (size_t i = 1; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(location[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
    }
    return asciiLowered(location.substr(0, colon));
}

// The local path a location names, or nullopt for a remote one.
std::optional<std::string> localPath(std::string_view location, const std::string& baseDir) {
    if (const auto scheme = schemeOf(location)) {
        if (*scheme != "file") return std::nullopt;
        std::string_view rest = location.substr(5);
        if (rest.substr(0, 2) != "//") return std::nullopt;
        rest.remove_prefix(2);
        // file://host/path: only the local host names this machine
        const size_t slash = rest.find('/');
        if (slash == std::string_view::npos) return std::nullopt;
        const std::string host = asciiLowered(rest.substr(0, slash));
        if (!host.empty() && host != "localhost") return std::nullopt;
        std::string path = percentDecoded(rest.substr(slash));
        if (path.find('\0') != std::string::npos) return std::nullopt;
        return path;
    }
    if (location.front() == '/') return std::string(location);
    return baseDir + "/" + std::string(location);
}

}  // namespace

bool isMetafilePath(std::string_view path) {
    const size_t dot = path.rfind('.');
    // A dot ahead of a slash belongs to a directory, so "/a.ram/song" is no metafile.
    if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos)
        return false;
    const std::string extension = asciiLowered(path.substr(dot + 1));
    return extension == "ram" || extension == "rmm";
}

std::optional<std::string> firstPlayableEntry(
    std::string_view text, const std::string& baseDir,
    const std::function<bool(const std::string&)>& isPlayable) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = trimmedAscii(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#') continue;
        // a NUL would end the path early at the file system and name another file
        if (line.find('\0') != std::string_view::npos) continue;
        if (isStreamUrl(line)) return std::string(line);
        const auto path = localPath(line, baseDir);
        if (path && isPlayable(*path)) return path;
    }
    return std::nullopt;
}

}  // namespace wavelon
