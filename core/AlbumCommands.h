#pragma once

#include <string>

namespace wavelon {

class FileStore;
class PlayInfo;
class Playlist;

enum class AlbumOpenResult {
    NotOpened,     // no such file, unreadable, or not a regular file: nothing changed
    NotAnAlbum,    // bytes that hold no entry before their end or a NUL: nothing changed
    PartlyLoaded,  // the list was replaced by the entries read before an error; no reset, no play
    Loaded,        // the whole album is the list; the sequencer was reset and play issued
};

// The open command's steps once the dialog has given `path` (an empty path is a cancel:
// NotOpened). Replaces the list in one go (the views get one entriesReset), then, for a
// complete album only, PlayInfo::albumLoaded and PlayInfo::play. An empty file is an
// empty album. Directories, FIFOs and devices count as files that cannot be opened, so
// nothing blocks on them; a file that fails while being read before its first entry
// changes nothing either.
AlbumOpenResult openAlbum(FileStore& files, const std::string& path, Playlist& playlist,
                          PlayInfo& sequencer);

enum class AlbumSaveResult {
    Saved,
    NoSuchFolder,
    NoSpace,
    NoPermission,
    NotAFile,
    NameTooLong,
    UnstorableName,  // an entry holds a name that cannot be an album line
    Failed,
};

// The save command's steps once the dialog has given `path`: writes every entry, two
// lines each, in place of the file. Anything but Saved wrote nothing and left an
// existing file as it was. The list is never changed.
AlbumSaveResult saveAlbum(FileStore& files, const std::string& path, const Playlist& playlist);

}  // namespace wavelon
