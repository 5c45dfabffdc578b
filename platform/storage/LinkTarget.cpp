/*
 * Resolves the last component of a path one link at a time, so that the name behind a dangling
 * link can be reported too. Links within the folder part are left to the kernel, and the result
 * may still contain "..".
 */
#include "platform/storage/LinkTarget.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

namespace wavelon {

namespace {

// as many hops as the kernel itself follows
constexpr int kMaxLinks = 40;

}  // namespace

PathParts splitPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {".", path};
    }
    // A trailing slash leaves the name empty, which replaceFile() answers with EISDIR.
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

int followLinks(const std::string& path, std::string& target) {
    std::string current = path;
    std::vector<char> buffer(PATH_MAX + 1);
    // The bound is inclusive: after 40 links, the last round still looks at what the fortieth
    // names.
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0) {
            if (errno != ENOENT) {
                return errno;
            }
            target = current;
            return 0;
        }
        if (!S_ISLNK(info.st_mode)) {
            target = current;
            return 0;
        }
        const ssize_t length = ::readlink(current.c_str(), buffer.data(), buffer.size());
        if (length < 0) {
            return errno;
        }
        // readlink cuts a long result without an error, so a full buffer may hold only part of the
        // link.
        if (static_cast<std::size_t>(length) >= buffer.size()) {
            return ENAMETOOLONG;
        }
        const std::string link(buffer.data(), static_cast<std::size_t>(length));
        // A relative link counts from the folder that holds it: /a/b/link naming ../c becomes
        // /a/b/../c.
        current =
            !link.empty() && link.front() == '/' ? link : splitPath(current).folder + "/" + link;
    }
    return ELOOP;
}

}  // namespace wavelon
