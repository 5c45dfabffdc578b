#pragma once

// A scratch folder of empty files whose names are raw bytes, removed byte-wise at the
// end (names that are not UTF-8 included), and the process's current directory
// restored.

#include "platform/files/FsPath.h"

#include <QTemporaryDir>

#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <initializer_list>

namespace wavelon::testing {

class MusicFolder {
public:
    MusicFolder() : saved_(fspath::currentDirectory()), root_(QFile::encodeName(dir_.path())) {
        dir_.setAutoRemove(false);
    }
    ~MusicFolder() {
        (void)::chdir(saved_.constData());
        ::nftw(
            root_.constData(),
            [](const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); },
            16, FTW_DEPTH | FTW_PHYS);
    }
    MusicFolder(const MusicFolder&) = delete;
    MusicFolder& operator=(const MusicFolder&) = delete;

    const QByteArray& root() const { return root_; }
    QByteArray path(const QByteArray& relative) const { return fspath::join(root_, relative); }

    void files(std::initializer_list<QByteArray> names) const {
        for (const QByteArray& name : names) {
            const int fd = ::open(path(name).constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
            if (fd >= 0) ::close(fd);
        }
    }
    void dir(const QByteArray& name) const { ::mkdir(path(name).constData(), 0755); }

private:
    QByteArray saved_;
    QTemporaryDir dir_;
    QByteArray root_;
};

}  // namespace wavelon::testing
