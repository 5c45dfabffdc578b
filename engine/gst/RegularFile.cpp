/*
 * Opens a path once and takes the type check, the size and later reads from that one descriptor,
 * so they all concern the same file even if the path is swapped. A refused file leaves fd_ at -1,
 * which the other methods test.
 */
#include "engine/gst/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace wavelon {

RegularFile::RegularFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return;
    }
    fd_ = fd;
    size_ = uint64_t(info.st_size);
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<std::vector<uint8_t>> RegularFile::readAt(uint64_t offset, size_t count) const {
    if (fd_ < 0) return std::nullopt;
    std::vector<uint8_t> bytes(count);
    size_t got = 0;
    while (got < count) {
        // A short read goes on from `got`; pread leaves the descriptor's own position alone.
        const ssize_t read = ::pread(fd_, bytes.data() + got, count - got, off_t(offset + got));
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return std::nullopt;
        if (read == 0) break;
        got += size_t(read);
    }
    bytes.resize(got);
    return bytes;
}

}  // namespace wavelon
