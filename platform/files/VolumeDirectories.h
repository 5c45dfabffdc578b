#pragma once

#include "platform/files/Volume.h"

#include <QByteArray>

#include <map>
#include <optional>
#include <vector>

namespace wavelon {

// The current directory of each volume, as the platform kept one per drive: choosing a
// volume again shows the directory last visited on it, or its root. One object serves
// every drive and directory list of the process (shared()); tests make their own.
class VolumeDirectories {
public:
    // source must outlive this object. The volume list is read now and on refresh().
    explicit VolumeDirectories(const VolumeSource& source);

    // The process-wide memory over the mounted volumes.
    static VolumeDirectories& shared();

    // Reads the volume list again (media plugged in or pulled out).
    void refresh();
    const std::vector<Volume>& volumes() const { return volumes_; }

    // The listed volume that holds path (the longest mount point above it).
    std::optional<Volume> volumeOf(const QByteArray& path) const;

    // Where a list shows the volume: the directory last visited on it while that still
    // exists, else the process's current directory when it lies on the volume, else
    // the volume's root.
    QByteArray directoryOn(const QByteArray& mountPoint) const;

    // Notes directory as the last one visited on its volume.
    void remember(const QByteArray& directory);

    // Makes directory the process's current directory and remembers it.
    bool changeCurrentDirectory(const QByteArray& directory);

    // Makes the volume current: it must still be mounted, ready and readable, and its
    // directory (directoryOn) enterable. Returns that directory, now the process's
    // current one, or nullopt with nothing changed.
    std::optional<QByteArray> makeCurrent(const QByteArray& mountPoint);

private:
    const VolumeSource& source_;
    std::vector<Volume> volumes_;
    std::map<QByteArray, QByteArray> lastVisited_;
};

}  // namespace wavelon
