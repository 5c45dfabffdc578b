/*
 * Lists one directory through POSIX calls and splits its entries into sub-directories and regular
 * files. readDirectory asks kindOf for the type of an entry, has listedName derive its display
 * text and sort key once, and sorts both lists at the end.
 */
#include "platform/files/DirectoryReader.h"

#include "platform/files/FsPath.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

namespace wavelon {

namespace {

enum class Kind { Directory, File, Other };

Kind kindOf(int directoryFd, const dirent& entry) {
    // d_type answers without another system call; only links and unknown types go on to fstatat.
    switch (entry.d_type) {
        case DT_DIR:
            return Kind::Directory;
        case DT_REG:
            return Kind::File;
        case DT_LNK:
        case DT_UNKNOWN:
            break;  // follow the link, or ask a file system that does not say
        default:
            return Kind::Other;
    }
    struct stat info {};
    // The name is looked up relative to the open directory, so the process's current directory
    // plays no part. Flags of 0 follow links, so a dangling link fails here and counts as Other.
    if (::fstatat(directoryFd, entry.d_name, &info, 0) != 0) return Kind::Other;
    if (S_ISDIR(info.st_mode)) return Kind::Directory;
    return S_ISREG(info.st_mode) ? Kind::File : Kind::Other;
}

}  // namespace

ListedName listedName(const QByteArray& bytes) {
    ListedName name{bytes, fspath::display(bytes), {}};
    name.sortKey = name.text.toCaseFolded();
    return name;
}

void sortNames(std::vector<ListedName>& names) {
    std::sort(names.begin(), names.end(), [](const ListedName& a, const ListedName& b) {
        const int byKey = a.sortKey.compare(b.sortKey);
        return byKey != 0 ? byKey < 0 : a.bytes < b.bytes;
    });
}

std::optional<DirectoryContent> readDirectory(const QByteArray& path) {
    // The deleter closes the stream on every way out, and unique_ptr does not call it when opendir
    // returned null.
    std::unique_ptr<DIR, int (*)(DIR*)> directory(::opendir(path.constData()), ::closedir);
    if (!directory) return std::nullopt;
    const int fd = ::dirfd(directory.get());

    DirectoryContent content;
    while (const dirent* entry = ::readdir(directory.get())) {
        // The name is copied because the next readdir may overwrite the entry.
        const QByteArray bytes(entry->d_name);
        if (bytes == "." || bytes == "..") continue;
        switch (kindOf(fd, *entry)) {
            case Kind::Directory:
                content.directories.push_back(listedName(bytes));
                break;
            case Kind::File:
                content.files.push_back(listedName(bytes));
                break;
            case Kind::Other:
                break;
        }
    }
    sortNames(content.directories);
    sortNames(content.files);
    return content;
}

}  // namespace wavelon
