#pragma once

#include "uninstall/st6unst/DesktopDatabase.h"
#include "uninstall/st6unst/InstallLog.h"

#include <filesystem>
#include <string>
#include <vector>

namespace wavelon {

struct RemovalProblem {
    std::string path;
    std::string reason;
};

// What may be removed for a log, decided before anything is touched.
struct RemovalPlan {
    std::string error;             // set when nothing at all may be removed
    std::filesystem::path prefix;  // as the log records it, normalised
    std::filesystem::path canonicalPrefix;
    std::vector<std::filesystem::path> files;  // links and files, in log order
    std::vector<std::filesystem::path>
        last;  // the uninstaller, this tool and the log, in that order
    std::vector<std::filesystem::path> folders;  // to remove once empty, deepest first
    std::vector<DesktopDatabase> databases;      // fed by planned files, to refresh after
    std::vector<std::string> refused;            // entries whose folder resolves outside
    std::vector<RemovalProblem> unchecked;       // entries whose place could not be checked
};

// For a log whose entries parseInstallLog found below its prefix. Nothing at all when
// the log itself does not lie inside the prefix. Accepts an entry only when its parent
// folder resolves (through any links) to a folder at or below the prefix's own
// resolved folder; the entry itself is never followed. Entries that are already gone
// are left out silently. Folders are every ancestor of an accepted entry strictly
// below the prefix; the prefix and its parents never are. Databases are those that a
// planned file feeds, each a real folder inside the prefix.
// `logPath` is the log being carried out: it and the two programs beside it go last.
RemovalPlan planRemoval(const InstallLog& log, const std::filesystem::path& logPath);

}  // namespace wavelon
