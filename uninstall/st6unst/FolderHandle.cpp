#include "uninstall/st6unst/FolderHandle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace wavelon {

namespace {

// O_PATH asks only to pass through the folder; O_NOFOLLOW with O_DIRECTORY refuses a
// link in the folder's place
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// the error is taken at once, before closing anything can change errno
OpenedFolder openStep(int folder, const char* name) {
    const int fd = ::openat(folder, name, kFolderFlags);
    if (fd >= 0) return {FolderHandle(fd), {}};
    std::error_code error(errno, std::generic_category());
    // with O_PATH a link in the folder's place fails as "not a folder"; callers refuse
    // a link but pass over a plain file
    struct stat status {};
    if (error == std::errc::not_a_directory &&
        ::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode))
        error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return {FolderHandle(), error};
}

}  // namespace

FolderHandle::FolderHandle(FolderHandle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FolderHandle::~FolderHandle() {
    if (fd_ >= 0) ::close(fd_);
}

FileIdentity identityOf(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) return {};
    return {status.st_dev, status.st_ino};
}

OpenedFolder openFolder(const FolderHandle& start, const std::filesystem::path& path) {
    OpenedFolder opened = openStep(start.fd(), ".");
    for (const std::filesystem::path& part : path) {
        if (opened.error) break;
        if (part.empty() || part == ".") continue;
        if (part == "..")
            return {FolderHandle(), std::make_error_code(std::errc::invalid_argument)};
        opened = openStep(opened.folder.fd(), part.c_str());
    }
    return opened;
}

OpenedFolder openFolderFromRoot(const std::filesystem::path& path) {
    const OpenedFolder root = openStep(AT_FDCWD, "/");
    if (root.error) return {FolderHandle(), root.error};
    return openFolder(root.folder, path.relative_path());
}

}  // namespace wavelon
