/*
 * Turns Qt's list of mounted file systems into the sorted volume list. Each mount path is cleaned,
 * judged by isUserVolume together with its type, and added unless the same path is already there.
 * The order of tests in isUserVolume matters: root is accepted before its type is looked at, so a
 * root on overlay counts, while a tmpfs under /mnt is refused.
 */
#include "platform/files/SystemVolumeSource.h"

#include "platform/files/FsPath.h"

#include <QStorageInfo>

#include <algorithm>
#include <array>
#include <string_view>

namespace wavelon {

namespace {

bool isPseudoFileSystem(const QByteArray& type) {
    // The size must equal the number of names: spare slots would be empty views and match an empty
    // type.
    static constexpr std::array<std::string_view, 24> pseudo{
        "autofs",     "binfmt_misc", "bpf",      "cgroup",   "cgroup2", "configfs",
        "debugfs",    "devpts",      "devtmpfs", "efivarfs", "fusectl", "hugetlbfs",
        "mqueue",     "nsfs",        "proc",     "pstore",   "ramfs",   "rpc_pipefs",
        "securityfs", "selinuxfs",   "sysfs",    "tmpfs",    "tracefs", "overlay",
    };
    const std::string_view name(type.constData(), size_t(type.size()));
    return std::find(pseudo.begin(), pseudo.end(), name) != pseudo.end();
}

}  // namespace

bool isUserVolume(const QByteArray& mountPoint, const QByteArray& fileSystemType) {
    if (mountPoint == "/") return true;  // whatever it is made of, it holds the user's files
    if (isPseudoFileSystem(fileSystemType)) return false;
    if (mountPoint == "/home") return true;
    // The trailing slash matters: /mnt/usb passes, while /mnt itself and /mntold do not.
    for (const char* mediaRoot : {"/media/", "/mnt/", "/run/media/"}) {
        if (mountPoint.startsWith(mediaRoot)) return true;
    }
    return false;
}

std::vector<Volume> SystemVolumeSource::volumes() const {
    std::vector<Volume> result;
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        const QByteArray mountPoint = fspath::clean(fspath::fromText(storage.rootPath()));
        if (!isUserVolume(mountPoint, storage.fileSystemType())) continue;
        if (std::any_of(result.begin(), result.end(),
                        [&](const Volume& v) { return v.mountPoint == mountPoint; }))
            continue;  // mounted over: one row per place
        // A volume that is not ready is still listed, with ready false.
        result.push_back({mountPoint, storage.name(), storage.isReady()});
    }
    std::sort(result.begin(), result.end(), [](const Volume& a, const Volume& b) {
        return a.mountPoint < b.mountPoint;  // "/" sorts first
    });
    return result;
}

}  // namespace wavelon
