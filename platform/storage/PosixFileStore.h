#pragma once

#include "core/FileStore.h"

namespace wavelon {

// FileStore over the POSIX file system. A replacement goes to a hidden temporary file
// beside the target, is synced and renamed over it, so that readers and a crash see the
// old file or the whole new one; the temporary files of saves that were killed are
// removed by the next save into that folder. Where the folder takes no new file but the
// target may be written, the target is written in place instead.
class PosixFileStore final : public FileStore {
public:
    ReadEnd read(const std::string& path, const Sink& sink) override;
    FileError replace(const std::string& path, std::string_view bytes) override;
};

}  // namespace wavelon
