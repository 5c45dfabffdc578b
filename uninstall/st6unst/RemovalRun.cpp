#include "uninstall/st6unst/RemovalRun.h"

#include "uninstall/st6unst/DatabaseRefresh.h"
#include "uninstall/st6unst/FolderHandle.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace wavelon {

namespace fs = std::filesystem;

namespace {

// Every removal starts again from the prefix's handle and opens each folder on the way
// at that moment, never following a link: a folder that a link replaced after the plan
// was made stops the step there, so nothing outside the prefix is reached through it.
class PrefixRemover {
public:
    PrefixRemover(const FolderHandle& prefixFolder, const fs::path& prefix)
        : prefixFolder_(prefixFolder), prefix_(prefix) {}

    // unlinkat() removes a link itself, never its target; `flags` is 0 or AT_REMOVEDIR
    std::error_code remove(const fs::path& path, int flags) const {
        const fs::path relative = path.lexically_relative(prefix_);
        const OpenedFolder parent = openFolder(prefixFolder_, relative.parent_path());
        if (parent.error) return parent.error;
        if (::unlinkat(parent.folder.fd(), relative.filename().c_str(), flags) != 0)
            return std::error_code(errno, std::generic_category());
        return {};
    }

private:
    const FolderHandle& prefixFolder_;
    const fs::path& prefix_;
};

bool isGone(const std::error_code& error) { return error == std::errc::no_such_file_or_directory; }

void removeEach(const PrefixRemover& remover, const std::vector<fs::path>& paths,
                RemovalResult& result) {
    for (const fs::path& path : paths) {
        const std::error_code error = remover.remove(path, 0);
        if (error && !isGone(error)) result.failures.push_back({path.string(), error.message()});
    }
}

}  // namespace

RemovalResult carryOut(const RemovalPlan& plan) {
    RemovalResult result;
    const OpenedFolder prefix = openFolderFromRoot(plan.canonicalPrefix);
    if (prefix.error) {
        result.failures.push_back({plan.prefix.string(), prefix.error.message()});
        result.keptForRetry = !plan.last.empty();
        return result;
    }
    const PrefixRemover remover(prefix.folder, plan.prefix);
    removeEach(remover, plan.files, result);
    if (result.failures.empty() && plan.unchecked.empty())
        removeEach(remover, plan.last, result);
    else
        result.keptForRetry = !plan.last.empty();

    // before the folders go: the MIME tool needs its packages folder, even an empty one
    result.notRefreshed = refreshDatabases(plan.databases);

    // a folder that still holds something stays without a word
    for (const fs::path& folder : plan.folders) {
        const std::error_code error = remover.remove(folder, AT_REMOVEDIR);
        if (error && !isGone(error) && error != std::errc::directory_not_empty &&
            error != std::errc::file_exists)
            result.failures.push_back({folder.string(), error.message()});
    }
    return result;
}

}  // namespace wavelon
