#include "uninstall/st6unst/RemovalRun.h"

#include <system_error>

namespace wavelon {

namespace fs = std::filesystem;

namespace {

// remove() unlinks a link itself, never its target
void removeEach(const std::vector<fs::path>& paths, RemovalResult& result) {
    for (const fs::path& path : paths) {
        std::error_code error;
        fs::remove(path, error);
        if (error) result.failures.push_back({path.string(), error.message()});
    }
}

}  // namespace

RemovalResult carryOut(const RemovalPlan& plan) {
    RemovalResult result;
    removeEach(plan.files, result);
    if (result.failures.empty() && plan.unchecked.empty())
        removeEach(plan.last, result);
    else
        result.keptForRetry = !plan.last.empty();

    for (const fs::path& folder : plan.folders) {
        std::error_code error;
        if (!fs::is_empty(folder, error) || error) continue;
        fs::remove(folder, error);
        if (error && error != std::errc::directory_not_empty)
            result.failures.push_back({folder.string(), error.message()});
    }
    return result;
}

}  // namespace wavelon
