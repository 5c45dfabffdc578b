#pragma once

#include <string>
#include <string_view>

namespace wavelon {

// Overwrites the existing regular file `path` with `bytes` through the file itself, for a
// folder where no new file may be created. Not atomic: the new length is reserved on disk
// first, so a full disk fails before the first byte changes, and a write that fails
// later puts the old bytes back. Returns 0 or an error number.
int writeInPlace(const std::string& path, std::string_view bytes);

}  // namespace wavelon
