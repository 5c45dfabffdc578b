#pragma once

#include "uninstall/st6unst/DesktopDatabase.h"
#include "uninstall/st6unst/HeldPrefix.h"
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
    std::filesystem::path prefix;              // as the log records it, normalised
    std::vector<std::filesystem::path> files;  // links and files, in log order
    std::vector<std::filesystem::path>
        last;  // the uninstaller, this tool and the log, in that order
    std::vector<std::filesystem::path> folders;  // to remove once empty, deepest first
    std::vector<DesktopDatabase> databases;      // fed by planned files, to refresh after
    std::vector<std::string> refused;            // entries behind a link
    std::vector<RemovalProblem> unchecked;       // entries whose place could not be checked
};

// For a log whose entries parseInstallLog found below its prefix, with that prefix held.
// Looks at every entry from the held folder down, entering no link: an entry with a
// link on the way is refused (whatever it leads to), one that is already gone is left
// out silently, the entry itself is never followed. Folders are every ancestor of an
// accepted entry strictly below the prefix, where it really is a folder; the prefix and
// its parents never are. Databases are those that a planned file feeds, each a real
// folder inside the prefix.
// `logPath` is the log being carried out: it and the two programs beside it go last.
RemovalPlan planRemoval(const InstallLog& log, const HeldPrefix& prefix,
                        const std::filesystem::path& logPath);

}  // namespace wavelon
