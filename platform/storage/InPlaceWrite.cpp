/*
 * Rewrites an open file while holding its old contents in memory, to put them back if the write
 * fails. overwrite() checks the file type, reads the old bytes and reserves any growth before
 * setContents() writes, cuts to length and syncs. Reads and writes name their offset, so the
 * descriptor's own position plays no part and each pass starts at byte 0.
 */
#include "platform/storage/InPlaceWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace wavelon {

namespace {

int writeAllAt(int fd, std::string_view bytes) {
    off_t offset = 0;
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        // pwrite may take fewer bytes than asked: if 4 of 10 are written, the next round writes
        // the other 6 at offset 4.
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return 0;
}

int readAll(int fd, std::string& bytes) {
    char buffer[64 * 1024];
    for (;;) {
        // The length collected so far is also the read offset, so `bytes` must be empty at the
        // start.
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(bytes.size()));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (got == 0) {
            return 0;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

int setContents(int fd, std::string_view bytes) {
    if (const int error = writeAllAt(fd, bytes)) {
        return error;
    }
    // Without the cut, 3 new bytes over 10 old ones would leave 7 old bytes at the end.
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 || ::fsync(fd) != 0) {
        return errno;
    }
    return 0;
}

int overwrite(int fd, std::string_view bytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return errno;
    }
    if (!S_ISREG(info.st_mode)) {
        return EISDIR;
    }
    std::string old;
    if (const int error = readAll(fd, old)) {
        return error;
    }
    if (bytes.size() > old.size()) {
        // Only the growth is reserved: from 100 to 150 bytes, that is 50 bytes at offset 100.
        // posix_fallocate returns its error number and does not set errno.
        const int error = ::posix_fallocate(fd, static_cast<off_t>(old.size()),
                                            static_cast<off_t>(bytes.size() - old.size()));
        if (error != 0) {
            ::ftruncate(fd, static_cast<off_t>(old.size()));
            return error;
        }
    }
    const int error = setContents(fd, bytes);
    if (error != 0) {
        // `error` already holds the first failure, so errno values from putting the old bytes back
        // do not replace it.
        setContents(fd, old);
    }
    return error;
}

}  // namespace

int writeInPlace(const std::string& path, std::string_view bytes) {
    // the target was found through its links already; one swapped in since is not followed
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        return errno;
    }
    const int error = overwrite(fd, bytes);
    ::close(fd);  // after fsync: its outcome says nothing more
    return error;
}

}  // namespace wavelon
