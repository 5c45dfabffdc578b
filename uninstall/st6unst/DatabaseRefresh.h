#pragma once

#include "uninstall/st6unst/DesktopDatabase.h"
#include "uninstall/st6unst/HeldPrefix.h"
#include "uninstall/st6unst/RemovalPlan.h"

#include <vector>

namespace wavelon {

// Runs each database's tool again once the files that fed it are gone, so that its
// cache no longer names them; only where the database is still built (a cache the
// install's steps brought was listed in the log and is gone by then, and none is made
// anew) and only where the tool is installed. A tool that fails is a problem to report.
// Each folder is found from the held prefix, through no link; one that is not so
// reached is passed over.
std::vector<RemovalProblem> refreshDatabases(const std::vector<DesktopDatabase>& databases,
                                             const HeldPrefix& prefix);

}  // namespace wavelon
