#include "core/AlbumCommands.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <optional>

#include "core/AlbumFile.h"
#include "core/AtomicFile.h"
#include "core/PlayInfo.h"
#include "core/Playlist.h"

namespace wavelon {

namespace {

// nullopt when the file cannot be opened as a regular file.
std::optional<AlbumReadResult> readAlbumFile(const std::string& path) {
    // non-blocking, so that opening a FIFO does not wait for a writer
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    AlbumReader reader;
    std::array<char, 64 * 1024> buffer{};
    bool readError = false;
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            readError = true;
            break;
        }
        if (got == 0 || !reader.feed({buffer.data(), static_cast<std::size_t>(got)})) {
            break;
        }
    }
    ::close(fd);
    AlbumReadResult result = reader.finish();
    result.failed = result.failed || readError;
    return result;
}

}  // namespace

AlbumOpenResult openAlbum(const std::string& path, Playlist& playlist, PlayInfo& sequencer) {
    if (path.empty()) {
        return AlbumOpenResult::NotOpened;
    }
    const std::optional<AlbumReadResult> album = readAlbumFile(path);
    if (!album) {
        return AlbumOpenResult::NotOpened;
    }
    const std::size_t appended = playlist.replaceEntries(album->entries);
    if (album->failed || appended < album->entries.size()) {
        return AlbumOpenResult::PartlyLoaded;
    }
    sequencer.albumLoaded();
    sequencer.play();
    return AlbumOpenResult::Loaded;
}

bool saveAlbum(const std::string& path, const Playlist& playlist) {
    if (path.empty()) {
        return false;
    }
    const std::optional<std::string> text = writeAlbum(playlist);
    return text && replaceFileAtomically(path, *text);
}

}  // namespace wavelon
