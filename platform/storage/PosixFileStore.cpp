#include "platform/storage/PosixFileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/storage/ErrnoReason.h"
#include "platform/storage/InPlaceWrite.h"
#include "platform/storage/LinkTarget.h"
#include "platform/storage/SaveTemporary.h"

namespace wavelon {

namespace {

int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

bool isPermissionError(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// Fills the new file and gives it the old one's owner and permissions (the owner first:
// changing it clears the set-id bits).
int fill(int fd, std::string_view bytes, const struct stat* old) {
    if (const int error = writeAll(fd, bytes)) {
        return error;
    }
    if (old != nullptr) {
        // another user's file keeps its owner only where this process may say so
        (void)::fchown(fd, old->st_uid, old->st_gid);
        if (::fchmod(fd, old->st_mode & 07777) != 0) {
            return errno;
        }
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

// Sets `created` once the temporary file exists.
int replaceThroughTemporary(int folderFd, const std::string& name, std::string_view bytes,
                            const struct stat* old, bool& created) {
    std::string temporary;
    const int fd = SaveTemporary::create(folderFd, temporary);
    created = fd >= 0;
    if (fd < 0) {
        return errno;
    }
    int error = fill(fd, bytes, old);
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && ::renameat(folderFd, temporary.c_str(), folderFd, name.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlinkat(folderFd, temporary.c_str(), 0);
        return error;
    }
    ::fsync(folderFd);  // the rename itself reaches the disk
    return 0;
}

int replaceFile(const std::string& path, std::string_view bytes) {
    std::string target;
    if (const int error = followLinks(path, target)) {
        return error;
    }
    const PathParts parts = splitPath(target);
    if (parts.name.empty()) {
        return EISDIR;
    }
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) {
        return errno;
    }
    if (exists && !S_ISREG(old.st_mode)) {
        return EISDIR;
    }
    const int folderFd = ::open(parts.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        return errno;
    }
    SaveTemporary::removeLeftovers(folderFd);
    bool created = false;
    const int error =
        replaceThroughTemporary(folderFd, parts.name, bytes, exists ? &old : nullptr, created);
    ::close(folderFd);
    // a folder closed to new files, holding a file that may be written: the only way left
    if (exists && !created && isPermissionError(error)) {
        return writeInPlace(target, bytes);
    }
    return error;
}

}  // namespace

ReadEnd PosixFileStore::read(const std::string& path, const Sink& sink) {
    // non-blocking, so that opening a FIFO does not wait for a writer
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return ReadEnd::NotOpened;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return ReadEnd::NotOpened;
    }
    std::array<char, 64 * 1024> buffer{};
    ReadEnd end = ReadEnd::Done;
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            end = ReadEnd::Failed;
            break;
        }
        if (got == 0 || !sink({buffer.data(), static_cast<std::size_t>(got)})) {
            break;
        }
    }
    ::close(fd);
    return end;
}

FileError PosixFileStore::replace(const std::string& path, std::string_view bytes) {
    if (path.empty()) {
        return FileError::NoSuchFolder;
    }
    return fileErrorOf(replaceFile(path, bytes));
}

}  // namespace wavelon
