#pragma once

// Play list files dropped on the player (M3U, M3U8, PLS): bytes in, paths out.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/EntryPath.h"

namespace wavelon {

enum class DropListKind { None, M3u, M3u8, Pls };

// The kind of list a file name names, by its extension with letter case ignored.
DropListKind dropListKind(std::string_view fileName);

// Turns text in the legacy code page into UTF-8; nullopt when the bytes are not valid
// in it.
using LegacyDecoder = std::function<std::optional<std::string>(std::string_view)>;

// The entries of a list as written (decoded, trimmed), in list order: the M3U lines
// that are neither blank nor comments, the PLS FileN values ordered by N.
std::vector<std::string> dropListEntryTexts(DropListKind kind, std::string_view bytes,
                                            const LegacyDecoder& legacy);

// The entries of a list file, in list order, as absolute paths without ".", ".." or
// repeated "/". Relative entries are resolved against listDirectory (absolute).
//  - .m3u and .pls are read as UTF-8 when the bytes are valid UTF-8, else through
//    `legacy` (the Korean code page); if that fails too the bytes are kept as they are.
//    .m3u8 is always UTF-8. A leading byte-order mark is dropped.
//  - M3U: every line that is neither blank nor a "#" comment or directive is an entry.
//    PLS: the FileN values, ordered by N.
//  - file:// URLs give their path; http and https URLs (streams) are kept as they are
//    written; other URLs, drive-letter and UNC paths name nothing on this system and
//    are left out. An entry written with "\" and no "/" (a list
//    made on Windows) has its "\" read as "/". An entry whose path holds a NUL, written
//    as it is or as "%00", is left out, and so is one longer than kMaxLocationBytes.
std::vector<std::string> readDropList(DropListKind kind, std::string_view bytes,
                                      std::string_view listDirectory, const LegacyDecoder& legacy);

// "/a/./b/../c//d/" -> "/a/c/d"; ".." above the root stays at the root.
std::string normalizedAbsolutePath(std::string_view absolutePath);

// The path made absolute and clean, or nullopt for one holding a NUL (which would end it
// early at the file system and name another file, whether a line held it or a "%00"
// gave it) or too long to open, rather than cut to another.
std::optional<std::string> cleanAbsolutePath(const std::string& path);

// Splits a normalised absolute path into its directory ("/" for the root) and name.
// The root itself has no file name and gives nullopt.
std::optional<EntryPath> entryPathOf(std::string_view absolutePath);

}  // namespace wavelon
