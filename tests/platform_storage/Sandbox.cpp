/*
 * Lets a test step run in a forked child that can give up its privileges or its view of the mount
 * table, and hands one string back through a pipe. mountPrivateTmpfs and dropRoot change the
 * calling process for good, so they belong inside the body given to inChild. Both report success
 * as an empty string and failure as the name of the step with the errno text.
 */
#include "tests/platform_storage/Sandbox.h"

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace wavelon::testing {

namespace {

constexpr uid_t kNobody = 65534;

bool writeText(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

std::string failure(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

}  // namespace

std::string inChild(const std::function<std::string()>& body) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return "child failed";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        // After the body the child leaves through _exit, so exit handlers and stdio buffers
        // inherited from the test program do not run or flush a second time.
        const std::string result = body();
        (void)!::write(pipeFds[1], result.data(), result.size());
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string result;
    char buffer[512];
    // Drain the pipe before waiting: a child whose result exceeds the pipe's capacity blocks in
    // write until someone reads, so waiting first could hang both.
    for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? result : "child failed";
}

std::string mountPrivateTmpfs(const std::string& folder, const char* size) {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid == 0) {
        if (::unshare(CLONE_NEWNS) != 0) return failure("unshare");
    } else {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return failure("unshare");
        // The kernel lets an unprivileged process write gid_map only after setgroups is denied.
        // Each map holds one entry: uid 1000 gives "0 1000 1", which makes the caller root inside
        // the new namespace.
        if (!writeText("/proc/self/setgroups", "deny") ||
            !writeText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !writeText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return failure("id maps");
    }
    // nothing mounted here may reach the machine's own mount table
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return failure("private mounts");
    const std::string options = std::string("size=") + size + ",mode=0755";
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0)
        return failure("mount tmpfs");
    return {};
}

std::string dropRoot() {
    if (::geteuid() != 0) return {};
    // setuid comes last because it gives up the right to change groups.
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
        return failure("leave root");
    return {};
}

}  // namespace wavelon::testing
