#pragma once

#include "uninstall/st6unst/RemovalPlan.h"
#include "uninstall/st6unst/RemovalRun.h"

#include <string>

namespace wavelon {

// The message for the user about a finished removal; empty when there is nothing to
// tell (everything listed inside the prefix is gone).
std::string describeRemoval(const RemovalPlan& plan, const RemovalResult& result);

// How the tool is called, for a wrong command line.
std::string usageText();

}  // namespace wavelon
