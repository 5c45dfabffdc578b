/*
 * Works on paths as bytes, mostly by finding and splitting at '/'. clean edits the text without
 * resolving links, and parent, lastName and isWithin count on the form it returns: absolute, with
 * no trailing slash except for the root.
 */
#include "platform/files/FsPath.h"

#include "platform/files/DisplayText.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace wavelon::fspath {

QByteArray clean(const QByteArray& path) {
    const QByteArray absolute = path.startsWith('/') ? path : join(currentDirectory(), path);
    std::vector<QByteArray> parts;
    // "/a/./b//../c" collects a and b, drops b at "..", then adds c, giving "/a/c". A ".." at the
    // root has nothing to drop and is skipped.
    for (const QByteArray& part : absolute.split('/')) {
        if (part.isEmpty() || part == ".") continue;
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    QByteArray result;
    for (const QByteArray& part : parts) result += '/' + part;
    return result.isEmpty() ? QByteArray("/") : result;
}

QByteArray join(const QByteArray& directory, const QByteArray& name) {
    return directory.endsWith('/') ? directory + name : directory + '/' + name;
}

QByteArray parent(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    // A slash at 0 means the parent is the root: "/home" gives "/", where left(0) would give an
    // empty path.
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

QByteArray lastName(const QByteArray& path) {
    if (path == "/") return path;
    return path.mid(path.lastIndexOf('/') + 1);
}

bool isWithin(const QByteArray& path, const QByteArray& ancestor) {
    // The root needs its own case, since adding '/' to it would look for "//". Elsewhere the added
    // '/' keeps "/mnt/ab" from counting as inside "/mnt/a".
    if (ancestor == "/") return path.startsWith('/');
    return path == ancestor || path.startsWith(ancestor + '/');
}

QString display(const QByteArray& bytes) { return displayText(bytes); }

QByteArray fromText(const QString& text) { return QFile::encodeName(text); }

bool isHiddenName(const QByteArray& name) { return name.startsWith('.'); }

QByteArray currentDirectory() {
    std::vector<char> buffer(4096);
    // ERANGE means the buffer is too small, so it doubles from 4096 to 8192 and on; another error,
    // such as a removed directory, ends in "/".
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) return "/";
        buffer.resize(buffer.size() * 2);
    }
    return QByteArray(buffer.data());
}

bool isEnterableDirectory(const QByteArray& path) {
    struct stat info {};
    // Read permission lists the names, and execute permission is needed to reach what they name.
    return ::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           ::access(path.constData(), R_OK | X_OK) == 0;
}

}  // namespace wavelon::fspath
