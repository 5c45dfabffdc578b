#pragma once

#include "platform/files/Volume.h"

namespace wavelon {

// VolumeSource over QStorageInfo::mountedVolumes(), keeping the volumes that hold user
// files (see isUserVolume), root first, the rest by mount point.
class SystemVolumeSource final : public VolumeSource {
public:
    std::vector<Volume> volumes() const override;
};

// True for the root file system, a separate /home, and media under /media, /mnt and
// /run/media, unless the file system type is a pseudo or kernel one.
bool isUserVolume(const QByteArray& mountPoint, const QByteArray& fileSystemType);

}  // namespace wavelon
