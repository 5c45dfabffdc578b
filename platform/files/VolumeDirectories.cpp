/*
 * Remembers one directory per mount point and uses it to choose where a volume opens. Lookups run
 * on the volume list cached by refresh(), so makeCurrent refreshes first, then chooses with
 * directoryOn and switches through changeCurrentDirectory, which remembers a directory only after
 * chdir succeeds. Entries stay in the memory when their volume disappears, so they can serve again
 * once it is back.
 */
#include "platform/files/VolumeDirectories.h"

#include "platform/files/FsPath.h"
#include "platform/files/SystemVolumeSource.h"

#include <unistd.h>

#include <algorithm>

namespace wavelon {

VolumeDirectories::VolumeDirectories(const VolumeSource& source) : source_(source) { refresh(); }

VolumeDirectories& VolumeDirectories::shared() {
    // Built before memory, so it is also destroyed after it, as the reference held in source_
    // requires.
    static const SystemVolumeSource systemVolumes;
    static VolumeDirectories memory(systemVolumes);
    return memory;
}

void VolumeDirectories::refresh() { volumes_ = source_.volumes(); }

std::optional<Volume> VolumeDirectories::volumeOf(const QByteArray& path) const {
    const QByteArray cleaned = fspath::clean(path);
    const Volume* best = nullptr;
    for (const Volume& volume : volumes_) {
        // With / and /home both listed, /home/music lies within both, and the longer /home wins.
        if (fspath::isWithin(cleaned, volume.mountPoint) &&
            (!best || volume.mountPoint.size() > best->mountPoint.size()))
            best = &volume;
    }
    return best ? std::optional<Volume>(*best) : std::nullopt;
}

QByteArray VolumeDirectories::directoryOn(const QByteArray& mountPoint) const {
    // The volume is looked up again because mounts change: a remembered /mnt/usb/x belonged to /
    // until /mnt/usb was mounted, and then no longer counts for /.
    const auto holds = [&](const QByteArray& directory) {
        const auto volume = volumeOf(directory);
        return volume && volume->mountPoint == mountPoint &&
               fspath::isEnterableDirectory(directory);
    };
    if (const auto found = lastVisited_.find(mountPoint);
        found != lastVisited_.end() && holds(found->second))
        return found->second;
    const QByteArray current = fspath::currentDirectory();
    return holds(current) ? current : mountPoint;
}

void VolumeDirectories::remember(const QByteArray& directory) {
    const QByteArray cleaned = fspath::clean(directory);
    // A directory on no listed volume is not remembered.
    if (const auto volume = volumeOf(cleaned)) lastVisited_[volume->mountPoint] = cleaned;
}

bool VolumeDirectories::changeCurrentDirectory(const QByteArray& directory) {
    const QByteArray cleaned = fspath::clean(directory);
    if (::chdir(cleaned.constData()) != 0) return false;
    remember(cleaned);
    return true;
}

std::optional<QByteArray> VolumeDirectories::makeCurrent(const QByteArray& mountPoint) {
    refresh();
    const auto listed = std::find_if(volumes_.begin(), volumes_.end(),
                                     [&](const Volume& v) { return v.mountPoint == mountPoint; });
    if (listed == volumes_.end() || !listed->ready || !fspath::isEnterableDirectory(mountPoint))
        return std::nullopt;
    const QByteArray directory = directoryOn(mountPoint);
    if (!changeCurrentDirectory(directory)) return std::nullopt;
    return directory;
}

}  // namespace wavelon
