/*
 * Writes the bytes under a temporary name in the target's folder, then renames that file over the
 * target. Permissions and data are settled before the rename, so the target's name never leads to
 * a half-written file. A failed step skips the later ones except closing and removing the
 * temporary file.
 */
#include "core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace wavelon {

namespace {

// "a" gives ".", "/a" gives "/" and "/m/a" gives "/m".
std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take only part of the bytes, so the loop goes on with the rest.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A short name, so that a target name near the file-name limit still has room beside it.
int createTemporary(const std::string& directory, std::string& name) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = directory + "/.wavelon-save-" + std::to_string(::getpid()) + "-" +
               std::to_string(counter++);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // O_EXCL refuses a name already in use; only that error moves on to the next number.
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

void syncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool replaceFileAtomically(const std::string& path, std::string_view bytes) {
    if (path.empty()) {
        return false;
    }
    struct stat target {};
    const bool targetExists = ::stat(path.c_str(), &target) == 0;
    if (targetExists && !S_ISREG(target.st_mode)) {
        return false;
    }
    const std::string directory = directoryOf(path);
    std::string temporary;
    const int fd = createTemporary(directory, temporary);
    if (fd < 0) {
        return false;
    }
    bool ok = writeAll(fd, bytes);
    // The umask narrows the mode given to open, but not the one given to fchmod.
    if (ok && targetExists) {
        ok = ::fchmod(fd, target.st_mode & 07777) == 0;
    }
    ok = ok && ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even after an earlier failure.
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The new file is already in place, so a failure here does not change the result.
    syncDirectory(directory);
    return true;
}

}  // namespace wavelon
