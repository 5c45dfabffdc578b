/*
 * Creates uniquely named files for saves and removes those whose creating process has ended. The
 * name ties the two halves together: create() writes the prefix, process id and count, and
 * ownerOf() parses exactly that form, so the two must change together.
 */
#include "platform/storage/SaveTemporary.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <string_view>

namespace wavelon {

namespace {

// short, so that a target name near the file-name limit still has room beside it
constexpr std::string_view kPrefix = ".wavelon-save-";

// The process id in a name of the form <prefix><pid>-<count>, or 0.
pid_t ownerOf(std::string_view name) {
    if (name.substr(0, kPrefix.size()) != kPrefix) {
        return 0;
    }
    name.remove_prefix(kPrefix.size());
    long pid = 0;
    const auto [afterPid, pidError] = std::from_chars(name.data(), name.data() + name.size(), pid);
    // The id must be positive because kill() takes 0 and negative ids as process groups.
    // ".wavelon-save-123-4" goes on with 123; ".wavelon-save-123" has no count and gives 0.
    if (pidError != std::errc() || afterPid == name.data() || pid <= 0 ||
        afterPid == name.data() + name.size() || *afterPid != '-') {
        return 0;
    }
    const char* count = afterPid + 1;
    unsigned long n = 0;
    const auto [end, countError] = std::from_chars(count, name.data() + name.size(), n);
    // The count must reach the end of the name, so a file ending in "123-4.bak" is not taken for a
    // temporary one.
    if (countError != std::errc() || end == count || end != name.data() + name.size()) {
        return 0;
    }
    return static_cast<pid_t>(pid);
}

// Signal 0 delivers nothing and only tests for the process. EPERM means that it exists under
// another user, so only ESRCH counts as gone.
bool processIsGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

int SaveTemporary::create(int folderFd, std::string& name) {
    // Shared by the threads of this process, so saves running at once try different names.
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = std::string(kPrefix) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        const int fd =
            ::openat(folderFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a name already taken is worth another try with the next count; another error goes
        // to the caller with errno intact.
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

void SaveTemporary::removeLeftovers(int folderFd) {
    // closedir() also closes the descriptor given to fdopendir(), so a duplicate is used and
    // folderFd stays open for the caller. The two share one read position, hence the rewind before
    // listing.
    const int listFd = ::dup(folderFd);
    if (listFd < 0) {
        return;
    }
    DIR* folder = ::fdopendir(listFd);
    if (folder == nullptr) {
        ::close(listFd);
        return;
    }
    ::rewinddir(folder);
    const pid_t self = ::getpid();
    while (const dirent* entry = ::readdir(folder)) {
        const pid_t owner = ownerOf(entry->d_name);
        // Files of this process are skipped as well, since another thread may be saving right now.
        if (owner == 0 || owner == self || !processIsGone(owner)) {
            continue;
        }
        struct stat info {};
        if (::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && info.st_uid == ::geteuid()) {
            ::unlinkat(folderFd, entry->d_name, 0);
        }
    }
    ::closedir(folder);
}

}  // namespace wavelon
