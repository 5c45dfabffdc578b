#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace wavelon {

// RealMedia metafiles (.ram, .rmm) are text files that list media locations, one a line.

// True when the path's extension names a metafile (case ignored).
bool isMetafilePath(std::string_view path);

// The first listed location that is an http or https URL (a stream, kept as written)
// or names a local file accepted by isPlayable: an absolute path, a file:// URI
// (percent-escapes decoded), or a name relative to baseDir. Other remote locations,
// blank lines, "#" comments and lines whose path holds a NUL (as it is or as "%00")
// are skipped; nullopt when nothing is left.
std::optional<std::string> firstPlayableEntry(
    std::string_view text, const std::string& baseDir,
    const std::function<bool(const std::string&)>& isPlayable);

}  // namespace wavelon
