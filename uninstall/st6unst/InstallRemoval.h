#pragma once

#include <filesystem>
#include <string>

namespace wavelon {

struct RemovalOutcome {
    int exitCode;         // 0 done, 1 not everything removed, 2 nothing done
    std::string message;  // for the user; empty when there is nothing to tell
};

// The whole removal for the install log at `logPath` (absolute): reads the log, holds
// its prefix, plans, carries the plan out and says how it ended.
RemovalOutcome removeInstall(const std::filesystem::path& logPath);

}  // namespace wavelon
