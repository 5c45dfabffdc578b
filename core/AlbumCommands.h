#pragma once

#include <string>

namespace wavelon {

class PlayInfo;
class Playlist;

enum class AlbumOpenResult {
    NotOpened,     // no such file, unreadable, or not a regular file: nothing changed
    PartlyLoaded,  // the list was replaced by the entries read before an error; no reset, no play
    Loaded,        // the whole album is the list; the sequencer was reset and play issued
};

// The open command's steps once the dialog has given `path` (an empty path is a cancel:
// NotOpened). Replaces the list in one go (the views get one entriesReset), then, for a
// complete album only, PlayInfo::albumLoaded and PlayInfo::play. Directories, FIFOs and
// devices count as files that cannot be opened, so nothing blocks on them.
AlbumOpenResult openAlbum(const std::string& path, Playlist& playlist, PlayInfo& sequencer);

// The save command's steps once the dialog has given `path`: writes every entry, two
// lines each, and replaces the file atomically. Returns false, writing nothing and
// leaving an existing file as it was, for an empty path, a file that cannot be written
// or a list holding a name that cannot be an album line. The list is never changed.
bool saveAlbum(const std::string& path, const Playlist& playlist);

}  // namespace wavelon
