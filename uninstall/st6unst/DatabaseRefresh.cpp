#include "uninstall/st6unst/DatabaseRefresh.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

extern char** environ;

namespace wavelon {

namespace fs = std::filesystem;

namespace {

// Empty when the tool ran and succeeded, or is not installed. Its notes on the search
// path would only clutter the removal's report, so it says nothing.
std::string runQuietly(const char* tool, const fs::path& folder) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int fd : {0, 1, 2}) posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", O_RDWR, 0);
    std::string program(tool);
    std::string argument = folder.string();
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

std::vector<RemovalProblem> refreshDatabases(const std::vector<DesktopDatabase>& databases) {
    std::vector<RemovalProblem> problems;
    for (const DesktopDatabase& database : databases) {
        std::error_code error;
        if (!fs::is_regular_file(fs::symlink_status(database.folder / database.builtMark, error)))
            continue;
        std::string problem = runQuietly(database.tool, database.folder);
        if (!problem.empty()) problems.push_back({database.folder.string(), std::move(problem)});
    }
    return problems;
}

}  // namespace wavelon
