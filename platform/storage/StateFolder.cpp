/*
 * Picks the state folder from the environment and creates folder chains. stateFolder() creates
 * nothing, and its empty result makes makeFolders() fail with ENOENT.
 */
#include "platform/storage/StateFolder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

namespace wavelon {

namespace {

bool isAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

}  // namespace

std::string stateFolder() {
    if (const char* state = std::getenv("XDG_STATE_HOME"); isAbsolute(state))
        return std::string(state) + "/wavelon";
    if (const char* home = std::getenv("HOME"); isAbsolute(home))
        return std::string(home) + "/.local/state/wavelon";
    return {};
}

bool makeFolders(const std::string& path) {
    if (path.empty()) {
        errno = ENOENT;
        return false;
    }
    // Starts at 1 to skip a root slash: "/a/b" makes "/a", then "/a/b", where npos takes the whole
    // path and ends the loop.
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    // EEXIST is also what a plain file gives, so the type is checked.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return false;
    if (!S_ISDIR(info.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

}  // namespace wavelon
