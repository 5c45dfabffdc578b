#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wavelon {

enum class FileTypeUse {
    Own,      // played on every machine: the file registration window's patterns
    Decoded,  // played where the installed plug-ins take the row's streams
    List,     // a play list read into entries
    Album,    // the player's own album file
};

// One kind of file the player knows; lists are separated by ";".
struct FileTypeRow {
    FileTypeUse use;
    std::string_view patterns;   // file-name patterns, "*.ogg;*.oga"
    std::string_view mimeTypes;  // the types the desktop entry lists for it
    std::string_view streams;    // what the plug-ins must take (Decoded rows)
};

// Every file the player knows, the single list of them; the desktop entry is written
// from it at configure time.
inline constexpr FileTypeRow kFileTypes[] = {
#include "engine/FileTypeTable.inc"
};

// The parts of a ";"-separated list, empty ones left out.
inline std::vector<std::string_view> listParts(std::string_view list) {
    std::vector<std::string_view> parts;
    while (!list.empty()) {
        const std::size_t end = list.find(';');
        const std::string_view part = list.substr(0, end);
        if (!part.empty()) parts.push_back(part);
        list.remove_prefix(end == std::string_view::npos ? list.size() : end + 1);
    }
    return parts;
}

// The name patterns of every row of one use, in the table's order, joined by ";".
inline std::string patternsOf(FileTypeUse use) {
    std::string joined;
    for (const FileTypeRow& row : kFileTypes) {
        if (row.use != use) continue;
        if (!joined.empty()) joined += ';';
        joined += row.patterns;
    }
    return joined;
}

}  // namespace wavelon
