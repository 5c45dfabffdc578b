#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wavelon {

// A regular file opened for reading without waiting on it: a path checked as a file and
// then swapped for a FIFO or a device is refused, where a plain open() would wait for a
// writer on the UI thread.
class RegularFile {
public:
    explicit RegularFile(const std::string& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    uint64_t size() const { return size_; }
    // Up to `count` bytes from `offset`, fewer at the end; nullopt when not open or on a
    // read error.
    std::optional<std::vector<uint8_t>> readAt(uint64_t offset, size_t count) const;

private:
    int fd_ = -1;
    uint64_t size_ = 0;
};

}  // namespace wavelon
