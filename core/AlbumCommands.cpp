/*
 * Opens and saves albums by joining the file store, the album format and the playlist, and turns
 * each outcome into a result for the caller. Opening streams the file through a reader and touches
 * the playlist only once it knows what was read. Playback starts only after a complete load.
 * Saving builds the whole text first and then hands it to the store in one replace.
 */
#include "core/AlbumCommands.h"

#include "core/AlbumFile.h"
#include "core/FileStore.h"
#include "core/PlayInfo.h"
#include "core/Playlist.h"

namespace wavelon {

namespace {

AlbumSaveResult saveResult(FileError error) {
    switch (error) {
        case FileError::None:
            return AlbumSaveResult::Saved;
        case FileError::NoSuchFolder:
            return AlbumSaveResult::NoSuchFolder;
        case FileError::NoSpace:
            return AlbumSaveResult::NoSpace;
        case FileError::NoPermission:
            return AlbumSaveResult::NoPermission;
        case FileError::NotAFile:
            return AlbumSaveResult::NotAFile;
        case FileError::NameTooLong:
            return AlbumSaveResult::NameTooLong;
        case FileError::Failed:
            return AlbumSaveResult::Failed;
    }
    // The switch has no default, so compilers can warn when an error is added; this line catches
    // values outside the enum.
    return AlbumSaveResult::Failed;
}

}  // namespace

AlbumOpenResult openAlbum(FileStore& files, const std::string& path, Playlist& playlist,
                          PlayInfo& sequencer) {
    if (path.empty()) {
        return AlbumOpenResult::NotOpened;
    }
    AlbumReader reader;
    bool anyBytes = false;
    // The reader's answer to each piece is passed back to the store. Noting whether any bytes came
    // separates an empty file from one without entries.
    const ReadEnd end = files.read(path, [&](std::string_view bytes) {
        anyBytes = anyBytes || !bytes.empty();
        return reader.feed(bytes);
    });
    if (end == ReadEnd::NotOpened) {
        return AlbumOpenResult::NotOpened;
    }
    AlbumReadResult album = reader.finish();
    // A read that broke off before the first entry counts as not opened, and the current list
    // stays.
    if (album.entries.empty() && end == ReadEnd::Failed) {
        return AlbumOpenResult::NotOpened;
    }
    // what holds no entry at all is some other file: the user's list stays
    if (album.entries.empty() && anyBytes) {
        return AlbumOpenResult::NotAnAlbum;
    }
    // A file of zero bytes gets this far and replaces the list with an empty one, which counts as
    // Loaded.
    const std::size_t appended = playlist.replaceEntries(album.entries);
    // What was read stays in the list, but the sequencer is neither reset nor started. Fewer
    // appended than read also counts as partial.
    if (album.failed || end == ReadEnd::Failed || appended < album.entries.size()) {
        return AlbumOpenResult::PartlyLoaded;
    }
    sequencer.albumLoaded();
    sequencer.play();
    return AlbumOpenResult::Loaded;
}

AlbumSaveResult saveAlbum(FileStore& files, const std::string& path, const Playlist& playlist) {
    if (path.empty()) {
        return AlbumSaveResult::NoSuchFolder;
    }
    // Done before the store is called, so a name that cannot be stored leaves an existing album
    // file as it was.
    const std::optional<std::string> text = writeAlbum(playlist);
    if (!text) {
        return AlbumSaveResult::UnstorableName;
    }
    return saveResult(files.replace(path, *text));
}

}  // namespace wavelon
