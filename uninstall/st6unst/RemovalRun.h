#pragma once

#include "uninstall/st6unst/RemovalPlan.h"

#include <vector>

namespace wavelon {

struct RemovalResult {
    std::vector<RemovalProblem> failures;
    bool keptForRetry = false;  // the uninstaller, this tool and the log were left in place
    std::vector<RemovalProblem> notRefreshed;  // databases whose tool failed
};

// Removes the planned files, then the programs and the log (only when nothing failed
// before, so that the removal can be run again), refreshes the planned databases
// (refreshDatabases), then removes every planned folder that is empty by then. Folders
// that still hold something stay silently. Each removal is made relative to the held
// prefix, following no link on the way (not even one that replaced a folder after
// planning); what cannot be reached so fails. Before each step the prefix must still
// stand at its path: once it was swapped for a link or another folder, nothing more is
// removed and the prefix is reported.
RemovalResult carryOut(const RemovalPlan& plan, const HeldPrefix& prefix);

}  // namespace wavelon
