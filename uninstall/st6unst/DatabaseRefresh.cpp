#include "uninstall/st6unst/DatabaseRefresh.h"

#include "uninstall/st6unst/FolderHandle.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

extern char** environ;

namespace wavelon {

namespace {

// The tool is given the held folder itself, as the child's descriptor 3, never its
// path: a folder on the way that a link replaces meanwhile cannot send the tool's
// writes and deletions elsewhere. A check of the path just before starting it could not
// promise that, since the swap may come between the check and the tool's own opening.
constexpr int kFolderInChild = 3;

// Empty when the tool ran and succeeded, or is not installed. Its notes on the search
// path would only clutter the removal's report, so it says nothing.
std::string runQuietly(const char* tool, const FolderHandle& folder) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int fd : {0, 1, 2}) posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", O_RDWR, 0);
    // dup2() leaves the copy open across exec, unlike the held descriptor
    posix_spawn_file_actions_adddup2(&actions, folder.fd(), kFolderInChild);
    std::string program(tool);
    std::string argument = "/proc/self/fd/" + std::to_string(kFolderInChild);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, tool, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned == ENOENT) return {};
    if (spawned != 0) return std::string(tool) + ": " + std::generic_category().message(spawned);

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return std::string(tool) + ": " + std::generic_category().message(errno);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
    return std::string(tool) + " 이(가) 실패했습니다";
}

}  // namespace

std::vector<RemovalProblem> refreshDatabases(const std::vector<DesktopDatabase>& databases,
                                             const HeldPrefix& prefix) {
    std::vector<RemovalProblem> problems;
    for (const DesktopDatabase& database : databases) {
        const OpenedFolder folder =
            openFolder(prefix.folder, database.folder.lexically_relative(prefix.path));
        struct stat mark {};
        if (folder.error ||
            ::fstatat(folder.folder.fd(), database.builtMark, &mark, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(mark.st_mode))
            continue;
        std::string problem = runQuietly(database.tool, folder.folder);
        if (!problem.empty()) problems.push_back({database.folder.string(), std::move(problem)});
    }
    return problems;
}

}  // namespace wavelon
