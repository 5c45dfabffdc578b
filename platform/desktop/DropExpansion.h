#pragma once

#include <QByteArray>

#include <deque>
#include <functional>
#include <set>
#include <vector>

#include "core/EntryPath.h"
#include "platform/files/NamePattern.h"

namespace wavelon {

// Tells whether a file (a path as the file system holds it) can be played.
using MediaCheck = std::function<bool(const QByteArray& path)>;

// Turns what was dropped on the player into play-list entries, a bounded piece of work
// at a time, so a drop of a whole music collection never holds up the event loop.
//
//  1. The dropped paths are taken in the order given, as the file manager or the command
//     line lists them.
//  2. A folder gives its files that match the pattern and its sub-folders, merged in
//     name order, each sub-folder taken in its place; hidden names are left out, as
//     in the file browsers. A folder reached twice (through a link) is read once.
//  3. A dropped M3U, M3U8 or PLS list gives its entries in list order: existing files,
//     whatever their type (the list chose them), but no further lists or folders.
//  4. Any other dropped file is taken when it matches the pattern.
//  5. Files of steps 2 and 4 that do not match are taken when `decodable` says so;
//     each such check counts as expensive work, like reading a folder.
//  6. An http or https URL among the dropped paths or in a list is taken as it is
//     written.
// Paths that do not exist or cannot be read, and paths or URLs longer than
// kMaxLocationBytes, are passed over without a word.
class DropExpansion {
public:
    // Paths are absolute, as the file system holds them (bytes).
    DropExpansion(std::vector<QByteArray> droppedPaths, NamePattern pattern,
                  MediaCheck decodable = {});

    // Reads at most one folder or one list, or looks at up to a few hundred paths, and
    // appends the entries found to `out`. Returns false once nothing is left to do.
    bool step(std::vector<EntryPath>& out);
    bool finished() const { return pending_.empty(); }

private:
    enum class Origin { Dropped, Folder, List };
    struct Item {
        QByteArray path;
        Origin origin;
        // a file its folder already listed as a regular file
        bool knownFile = false;
        // that file matched the pattern (else it still waits for the decodable check)
        bool matched = false;
    };

    // Returns true when the item read a folder or a list (the expensive kinds).
    bool take(const Item& item, std::vector<EntryPath>& out);
    void expandFolder(const QByteArray& path);
    void expandList(const QByteArray& path);

    // Returns true when the item needed the (expensive) decodable check.
    bool takeUnmatched(const Item& item, std::vector<EntryPath>& out);

    NamePattern pattern_;
    MediaCheck decodable_;
    std::deque<Item> pending_;
    std::set<QByteArray> foldersRead_;
};

}  // namespace wavelon
