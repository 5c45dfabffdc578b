/*
 * Opens the install's prefix as a held folder and ties it to the log that named it. holdPrefix()
 * returns either an open folder or an error, never both; stillInPlace() later compares the held
 * folder with whatever the path leads to by then.
 */
#include "uninstall/st6unst/HeldPrefix.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wavelon {

namespace fs = std::filesystem;

namespace {

bool logInside(const HeldPrefix& prefix, const fs::path& logPath, FileIdentity logFile) {
    const fs::path log = normalisedPath(fs::absolute(logPath));
    if (!strictlyBelow(log, prefix.path)) return false;
    const fs::path relative = log.lexically_relative(prefix.path);
    const OpenedFolder folder = openFolder(prefix.folder, relative.parent_path());
    if (folder.error) return false;
    struct stat status {};
    if (::fstatat(folder.folder.fd(), relative.filename().c_str(), &status, AT_SYMLINK_NOFOLLOW) !=
        0)
        return false;
    // Compared with the identity taken from the descriptor that was read: another file of the same
    // name and text does not match, nor does a link to the log.
    return S_ISREG(status.st_mode) && FileIdentity{status.st_dev, status.st_ino} == logFile;
}

}  // namespace

HeldPrefix holdPrefix(const InstallLogRead& read, const fs::path& logPath) {
    HeldPrefix prefix;
    prefix.path = normalisedPath(read.log.prefix);
    OpenedFolder opened = openFolderFromRoot(prefix.path);
    if (opened.error) {
        prefix.error = "설치 위치를 찾을 수 없습니다: " + prefix.path.string() + " (" +
                       opened.error.message() + ")";
        return prefix;
    }
    prefix.folder = std::move(opened.folder);
    // the install writes the log inside its prefix, beside the player; a log elsewhere
    // names some other folder as its prefix
    if (!logInside(prefix, logPath, read.file)) {
        prefix.error = "설치 기록이 그 설치 위치 안에 있지 않습니다: " + prefix.path.string();
        // Closes the folder again, so that a refused prefix offers nothing to work from.
        prefix.folder = FolderHandle();
    }
    return prefix;
}

bool stillInPlace(const HeldPrefix& prefix) {
    const OpenedFolder now = openFolderFromRoot(prefix.path);
    // The error is tested first because a failed open has no descriptor whose identity could be
    // compared.
    return !now.error && identityOf(now.folder.fd()) == identityOf(prefix.folder.fd());
}

}  // namespace wavelon
