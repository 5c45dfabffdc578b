/*
 * Groups errno values into the coarser FileError answers, for instance a full disk, an exhausted
 * quota and a too large file as NoSpace. Zero gives None, so a result can be passed in untested;
 * unlisted numbers give Failed.
 */
#include "platform/storage/ErrnoReason.h"

#include <cerrno>

namespace wavelon {

FileError fileErrorOf(int errorNumber) {
    switch (errorNumber) {
        case 0:
            return FileError::None;
        case ENOENT:
        case ENOTDIR:
            return FileError::NoSuchFolder;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return FileError::NoSpace;
        case EACCES:
        case EPERM:
        case EROFS:
            return FileError::NoPermission;
        case EISDIR:
            return FileError::NotAFile;
        case ENAMETOOLONG:
            return FileError::NameTooLong;
        default:
            return FileError::Failed;
    }
}

}  // namespace wavelon
