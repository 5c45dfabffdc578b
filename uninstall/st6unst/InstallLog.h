#pragma once

#include "uninstall/st6unst/FolderHandle.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace wavelon {

// The log that the install step writes beside the player as "st6unst.log", UTF-8:
//   prefix=<absolute install prefix>
//   <absolute path of one installed file>
//   ...
// Lines end in LF (a CR before it is tolerated); empty lines mean nothing. The log lists
// itself and the removal programs too.
struct InstallLog {
    std::filesystem::path prefix;
    std::vector<std::string> entries;  // as written, each lexically below the prefix
};

struct InstallLogRead {
    InstallLog log;
    FileIdentity file;  // the file read, to find it again inside the prefix
    std::string error;  // empty when the log was read; otherwise says why not
    bool ok() const { return error.empty(); }
};

// Whether the path has a ".." component, which could lead out of any folder it names.
bool climbsUp(const std::filesystem::path& path);

// The path with "." and doubled or trailing slashes taken out (lexically).
std::filesystem::path normalisedPath(const std::filesystem::path& path);

// Whether `path` lies inside `folder`, lexically, and is not the folder itself.
bool strictlyBelow(const std::filesystem::path& path, const std::filesystem::path& folder);

// Parses the text of a log. The first non-empty line must give an absolute prefix
// without "..", other than the root folder; every entry must be an absolute path
// without ".." strictly below that prefix. A NUL byte anywhere, or one entry that is
// not so, refuses the whole log.
InstallLogRead parseInstallLog(std::string_view text);

// Reads and parses the log file at `path`, a plain file.
InstallLogRead readInstallLog(const std::filesystem::path& path);

}  // namespace wavelon
