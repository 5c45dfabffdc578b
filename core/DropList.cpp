/*
 * Turns the bytes of a dropped play list into paths and stream addresses, and supplies the path
 * helpers for that. The bytes become UTF-8 text, the text lines, and a filter for the list's
 * format picks the entries; each entry is then resolved on its own, so one that names nothing here
 * drops out without ending the list. Lines and entries are views into the decoded text, which must
 * outlive them until they are copied into strings.
 */
#include "core/DropList.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "text/PlainText.h"
#include "text/TextCaps.h"
#include "text/Utf8.h"

namespace wavelon {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The mark is tested before the kind, so it settles the encoding for M3U and PLS too: what follows
// it is taken as UTF-8 and `legacy` is not asked.
std::string decodedText(DropListKind kind, std::string_view bytes, const LegacyDecoder& legacy) {
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        return std::string(bytes.substr(kByteOrderMark.size()));
    }
    if (kind == DropListKind::M3u8 || isValidUtf8(bytes) || !legacy) {
        return std::string(bytes);
    }
    if (std::optional<std::string> text = legacy(bytes)) {
        return *text;
    }
    return std::string(bytes);
}

// CR LF gives an extra empty line, which both entry filters drop: "a\r\nb" becomes "a", "", "b".
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // The index runs one past the last character so that a last line without terminator is pushed
    // too; the size test must come first to keep text[i] in range.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
            lines.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return lines;
}

bool isWindowsOnlyPath(std::string_view entry) {
    const bool driveLetter =
        entry.size() >= 2 && std::isalpha(static_cast<unsigned char>(entry[0])) && entry[1] == ':';
    return driveLetter || entry.substr(0, 2) == "\\\\";
}

// The absolute path an entry names, or nullopt when it names nothing here.
std::optional<std::string> resolvedEntry(std::string_view entry, std::string_view listDirectory) {
    if (const std::size_t scheme = urlSchemeLength(entry)) {
        if (isStreamUrl(entry)) {
            if (!fitsLocation(entry)) {
                return std::nullopt;
            }
            return std::string(entry);
        }
        if (asciiLowered(entry.substr(0, scheme)) != "file:" || entry.substr(scheme, 2) != "//") {
            return std::nullopt;
        }
        std::string_view rest = entry.substr(scheme + 2);
        const std::size_t slash = rest.find('/');
        if (slash == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string host = asciiLowered(rest.substr(0, slash));
        if (!host.empty() && host != "localhost") {
            return std::nullopt;
        }
        return cleanAbsolutePath(percentDecoded(rest.substr(slash)));
    }
    if (isWindowsOnlyPath(entry)) {
        return std::nullopt;
    }
    std::string path(entry);
    // A backslash is an ordinary character in a Linux file name, so an entry that also has "/"
    // keeps it.
    if (path.find('/') == std::string::npos) {
        std::replace(path.begin(), path.end(), '\\', '/');
    }
    // front() needs a non-empty entry; both filters guarantee one.
    if (path.front() != '/') {
        path = std::string(listDirectory) + "/" + path;
    }
    return cleanAbsolutePath(path);
}

std::vector<std::string_view> m3uEntries(const std::vector<std::string_view>& lines) {
    std::vector<std::string_view> entries;
    for (std::string_view line : lines) {
        line = trimmedAscii(line);
        if (!line.empty() && line.front() != '#') {
            entries.push_back(line);
        }
    }
    return entries;
}

std::vector<std::string_view> plsEntries(const std::vector<std::string_view>& lines) {
    std::vector<std::pair<long, std::string_view>> numbered;
    for (std::string_view line : lines) {
        line = trimmedAscii(line);
        const std::size_t equals = line.find('=');
        // "File" fills positions 0 to 3, so with a number "=" stands at 5 or later; "File=x" has
        // it at 4 and is skipped.
        if (equals == std::string_view::npos || equals < 5 ||
            asciiLowered(line.substr(0, 4)) != "file") {
            continue;
        }
        const std::string_view digits = trimmedAscii(line.substr(4, equals - 4));
        long number = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), number);
        const std::string_view value = trimmedAscii(line.substr(equals + 1));
        // The digits must be used up, so "File1a=x" is dropped, as is a number too large for long.
        if (error == std::errc() && end == digits.data() + digits.size() && !value.empty()) {
            numbered.emplace_back(number, value);
        }
    }
    // Numeric order puts File2 before File10; the stable sort keeps entries with the same number
    // in file order.
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string_view> entries;
    for (const auto& item : numbered) {
        entries.push_back(item.second);
    }
    return entries;
}

}  // namespace

DropListKind dropListKind(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos) {
        return DropListKind::None;
    }
    const std::string extension = asciiLowered(fileName.substr(dot + 1));
    if (extension == "m3u") return DropListKind::M3u;
    if (extension == "m3u8") return DropListKind::M3u8;
    if (extension == "pls") return DropListKind::Pls;
    return DropListKind::None;
}

std::vector<std::string> dropListEntryTexts(DropListKind kind, std::string_view bytes,
                                            const LegacyDecoder& legacy) {
    if (kind == DropListKind::None) {
        return {};
    }
    const std::string text = decodedText(kind, bytes, legacy);
    const std::vector<std::string_view> lines = linesOf(text);
    const std::vector<std::string_view> entries =
        kind == DropListKind::Pls ? plsEntries(lines) : m3uEntries(lines);
    return {entries.begin(), entries.end()};
}

std::vector<std::string> readDropList(DropListKind kind, std::string_view bytes,
                                      std::string_view listDirectory, const LegacyDecoder& legacy) {
    std::vector<std::string> paths;
    for (const std::string& entry : dropListEntryTexts(kind, bytes, legacy)) {
        if (std::optional<std::string> path = resolvedEntry(entry, listDirectory)) {
            paths.push_back(std::move(*path));
        }
    }
    return paths;
}

// Parts act as a stack: "/a/../b" pushes "a", pops it at "..", then pushes "b", giving "/b".
std::string normalizedAbsolutePath(std::string_view absolutePath) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= absolutePath.size()) {
        std::size_t slash = absolutePath.find('/', start);
        if (slash == std::string_view::npos) {
            slash = absolutePath.size();
        }
        const std::string_view part = absolutePath.substr(start, slash - start);
        if (part == "..") {
            if (!parts.empty()) {
                parts.pop_back();
            }
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = slash + 1;
    }
    std::string result;
    for (std::string_view part : parts) {
        result += '/';
        result += part;
    }
    return result.empty() ? std::string("/") : result;
}

// Length is checked after cleaning, so a long path that ".." shortens enough is kept.
std::optional<std::string> cleanAbsolutePath(const std::string& path) {
    if (path.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    std::string clean = normalizedAbsolutePath(path);
    if (!fitsLocation(clean)) {
        return std::nullopt;
    }
    return clean;
}

std::optional<EntryPath> entryPathOf(std::string_view absolutePath) {
    const std::size_t slash = absolutePath.rfind('/');
    if (slash == std::string_view::npos || slash + 1 == absolutePath.size()) {
        return std::nullopt;
    }
    // "/a.mp3" has its only slash at 0, where the cut would leave an empty directory, so "/" is
    // used; "/music/a.mp3" gives "/music".
    std::string directory(slash == 0 ? std::string_view("/") : absolutePath.substr(0, slash));
    return EntryPath{std::move(directory), std::string(absolutePath.substr(slash + 1))};
}

}  // namespace wavelon
