/*
 * Chains the whole removal, each step fed by the ones before it. Reading the log and holding its
 * prefix can each refuse, and both come before the plan is carried out, so a refusal leaves the
 * install untouched.
 */
#include "uninstall/st6unst/InstallRemoval.h"

#include "uninstall/st6unst/HeldPrefix.h"
#include "uninstall/st6unst/InstallLog.h"
#include "uninstall/st6unst/RemovalPlan.h"
#include "uninstall/st6unst/RemovalReport.h"
#include "uninstall/st6unst/RemovalRun.h"

namespace wavelon {

RemovalOutcome removeInstall(const std::filesystem::path& logPath) {
    constexpr int kDone = 0;
    constexpr int kIncomplete = 1;
    constexpr int kNothingDone = 2;

    const InstallLogRead read = readInstallLog(logPath);
    if (!read.ok()) return {kNothingDone, read.error + "\n"};
    const HeldPrefix prefix = holdPrefix(read, logPath);
    if (!prefix.error.empty()) return {kNothingDone, prefix.error + "\n"};
    const RemovalPlan plan = planRemoval(read.log, prefix, logPath);
    const RemovalResult result = carryOut(plan, prefix);
    std::string report = describeRemoval(plan, result);
    // Braces evaluate from left to right, so empty() is asked before the report is moved away.
    return {report.empty() ? kDone : kIncomplete, std::move(report)};
}

}  // namespace wavelon
