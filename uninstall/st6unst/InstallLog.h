#pragma once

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
    std::vector<std::string> entries;  // as written, not yet checked against the prefix
};

struct InstallLogRead {
    InstallLog log;
    std::string error;  // empty when the log was read; otherwise says why not
    bool ok() const { return error.empty(); }
};

// Whether the path has a ".." component, which could lead out of any folder it names.
bool climbsUp(const std::filesystem::path& path);

// Parses the text of a log. The first non-empty line must give an absolute prefix
// without "..".
InstallLogRead parseInstallLog(std::string_view text);

// Reads and parses the log file at `path`.
InstallLogRead readInstallLog(const std::filesystem::path& path);

}  // namespace wavelon
