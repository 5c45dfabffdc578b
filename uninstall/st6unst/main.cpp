// st6unst: removes what an install log lists. Usage: st6unst -n <log>
#include "uninstall/st6unst/FailureNotice.h"
#include "uninstall/st6unst/InstallLog.h"
#include "uninstall/st6unst/RemovalPlan.h"
#include "uninstall/st6unst/RemovalReport.h"
#include "uninstall/st6unst/RemovalRun.h"

#include <filesystem>
#include <string_view>

// Nothing is removed until the log has been read and the plan made, so 2 means an untouched
// installation; once carryOut() has run, the result is 0 or 1.
int main(int argc, char** argv) {
    using namespace wavelon;
    constexpr int kDone = 0;
    constexpr int kIncomplete = 1;
    constexpr int kNothingDone = 2;

    if (argc != 3 || std::string_view(argv[1]) != "-n" || std::string_view(argv[2]).empty()) {
        showFailureNotice(usageText(), argc, argv);
        return kNothingDone;
    }
    const std::filesystem::path logPath = std::filesystem::absolute(argv[2]);
    const InstallLogRead read = readInstallLog(logPath);
    if (!read.ok()) {
        showFailureNotice(read.error + "\n", argc, argv);
        return kNothingDone;
    }
    const RemovalPlan plan = planRemoval(read.log, logPath);
    if (!plan.error.empty()) {
        showFailureNotice(plan.error + "\n", argc, argv);
        return kNothingDone;
    }
    const RemovalResult result = carryOut(plan);
    const std::string report = describeRemoval(plan, result);
    // The report alone decides: a single refused entry gives 1 even when every planned removal
    // worked, while a folder that stays because it still holds something gives 0.
    if (report.empty()) return kDone;
    showFailureNotice(report, argc, argv);
    return kIncomplete;
}
