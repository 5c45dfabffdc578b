#pragma once

#include <sys/types.h>

#include <filesystem>
#include <system_error>

namespace wavelon {

// An open folder that later steps work relative to, so that what they touch is decided
// by the folder as it is now, not by a path that was checked before: a folder that a
// link replaced in between is never entered. Closed with the handle.
class FolderHandle {
public:
    FolderHandle() = default;
    explicit FolderHandle(int fd) : fd_(fd) {}  // takes the descriptor over
    FolderHandle(FolderHandle&& other) noexcept;
    FolderHandle& operator=(FolderHandle&& other) noexcept;
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;
    ~FolderHandle();

    int fd() const { return fd_; }

private:
    int fd_ = -1;
};

struct OpenedFolder {
    FolderHandle folder;
    // the step that failed: too_many_symbolic_link_levels for a link, not_a_directory for
    // anything else that is not a folder, gone, denied
    std::error_code error;
};

// What tells one file from another while both exist: device and inode.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The identity of what `fd` is open on; all zero when it cannot be read.
FileIdentity identityOf(int fd);

// Opens each component of the relative `path` in turn below `start`, each one a real
// folder and never a link; ".." is refused. An empty path opens `start` again.
OpenedFolder openFolder(const FolderHandle& start, const std::filesystem::path& path);

// Opens an absolute folder from the root down, following no link on the way.
OpenedFolder openFolderFromRoot(const std::filesystem::path& path);

}  // namespace wavelon
