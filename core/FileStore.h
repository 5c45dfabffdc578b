#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace wavelon {

// Why a file could not be read or written, in the terms the user is told.
enum class FileError {
    None,
    NoSuchFolder,  // the folder (or one above it) does not exist
    NoSpace,       // the disk or the user's quota is full
    NoPermission,  // the folder or the file may not be written, or the disk is read-only
    NotAFile,      // the name is a folder or a device, not a file
    NameTooLong,
    Failed,  // anything else (an input/output error, too many links)
};

// How reading a file ended.
enum class ReadEnd {
    NotOpened,  // missing, unreadable, or not a regular file: no byte was handed on
    Failed,     // an error after the file was opened; the bytes before it were handed on
    Done,       // the end of the file, or the sink asked to stop
};

// The files the album commands read and write. The player's own implementation is the
// operating system's; tests may hand in another.
class FileStore {
public:
    // Takes the next bytes of a file; returns false when it needs no more.
    using Sink = std::function<bool(std::string_view)>;

    virtual ~FileStore() = default;

    // Hands the bytes of the regular file at `path` to `sink` in consecutive pieces, so a
    // file never needs to be in memory whole. Never waits on a FIFO or a device.
    virtual ReadEnd read(const std::string& path, const Sink& sink) = 0;

    // Makes the file at `path` hold exactly `bytes`, keeping its permissions; a path that
    // is a symbolic link writes the file the link leads to. Returns None on success; on
    // failure an existing file keeps its old bytes and nothing else is left behind.
    virtual FileError replace(const std::string& path, std::string_view bytes) = 0;
};

}  // namespace wavelon
