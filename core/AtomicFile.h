#pragma once

#include <string>
#include <string_view>

namespace wavelon {

// Replaces the file at `path` with `bytes` so that readers see either the old file or
// the complete new one: the bytes go to a temporary file beside the target, are synced
// to disk and renamed over it. An existing target keeps its permissions. Returns false
// on any failure (no such directory, no write access, the target is a directory, a full
// disk); then the temporary file is removed and an existing target is untouched.
bool replaceFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace wavelon
