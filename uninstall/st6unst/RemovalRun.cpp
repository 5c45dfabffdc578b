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

bool isGone(const std::error_code& error) { return error == std::errc::no_such_file_or_directory; }

// Every removal is made from the held prefix, opening each folder on the way at that
// moment and never following a link: a folder that a link replaced after the plan was
// made stops the step there. Before each step the prefix must still stand where the
// log says; once it does not, nothing more is removed.
class PrefixRemover {
public:
    PrefixRemover(const HeldPrefix& prefix, RemovalResult& result)
        : prefix_(prefix), result_(result) {}

    // false once the prefix was found moved: then it stays so, reported once
    bool inPlace() {
        if (!halted_ && !stillInPlace(prefix_)) {
            halted_ = true;
            // ESTALE: the folder held is no longer the one at that path
            result_.failures.push_back(
                {prefix_.path.string(),
                 std::error_code(ESTALE, std::generic_category()).message()});
        }
        return !halted_;
    }

    bool halted() const { return halted_; }

    // unlinkat() removes a link itself, never its target; `flags` is 0 or AT_REMOVEDIR
    std::error_code remove(const fs::path& path, int flags) {
        if (!inPlace()) return std::make_error_code(std::errc::operation_canceled);
        const fs::path relative = path.lexically_relative(prefix_.path);
        const OpenedFolder parent = openFolder(prefix_.folder, relative.parent_path());
        if (parent.error) return parent.error;
        if (::unlinkat(parent.folder.fd(), relative.filename().c_str(), flags) != 0)
            return std::error_code(errno, std::generic_category());
        return {};
    }

    void removeEach(const std::vector<fs::path>& paths) {
        for (const fs::path& path : paths) {
            const std::error_code error = remove(path, 0);
            if (halted_) return;
            if (error && !isGone(error))
                result_.failures.push_back({path.string(), error.message()});
        }
    }

private:
    const HeldPrefix& prefix_;
    RemovalResult& result_;
    bool halted_ = false;
};

}  // namespace

RemovalResult carryOut(const RemovalPlan& plan, const HeldPrefix& prefix) {
    RemovalResult result;
    PrefixRemover remover(prefix, result);
    remover.removeEach(plan.files);
    if (result.failures.empty() && plan.unchecked.empty())
        remover.removeEach(plan.last);
    else
        result.keptForRetry = !plan.last.empty();
    if (!remover.inPlace()) return result;

    // before the folders go: the MIME tool needs its packages folder, even an empty one
    result.notRefreshed = refreshDatabases(plan.databases, prefix);

    // a folder that still holds something stays without a word
    for (const fs::path& folder : plan.folders) {
        const std::error_code error = remover.remove(folder, AT_REMOVEDIR);
        if (remover.halted()) break;
        if (error && !isGone(error) && error != std::errc::directory_not_empty &&
            error != std::errc::file_exists)
            result.failures.push_back({folder.string(), error.message()});
    }
    return result;
}

}  // namespace wavelon
