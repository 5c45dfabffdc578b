#pragma once

#include <QByteArray>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "core/EntryPath.h"
#include "platform/desktop/RemoteListFetch.h"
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
//     written, but with `fetchList` given: a URL named as an M3U, M3U8 or PLS list is
//     fetched and gives its entries in its place (lists within it too, see
//     readRemoteList), an HLS playlist among them staying one stream; a dropped URL
//     named as no file of the pattern is asked for first, and fetched as a list when the
//     server's content type says it is one. Any URL that cannot be fetched is taken as
//     written: played, it fails naming itself.
// Paths that do not exist or cannot be read, and paths or URLs longer than
// kMaxLocationBytes, are passed over without a word.
class DropExpansion {
public:
    // Paths are absolute, as the file system holds them (bytes).
    DropExpansion(std::vector<QByteArray> droppedPaths, NamePattern pattern,
                  MediaCheck decodable = {}, RemoteListFetcher fetchList = {});

    // Reads at most one folder or one list, starts the fetch of one remote list or looks
    // at up to a few hundred paths, and appends the entries found to `out`. Returns false
    // once nothing is left to do.
    bool step(std::vector<EntryPath>& out);
    bool finished() const { return pending_.empty() && !fetch_; }

    // True while a remote list is on its way: a step does nothing then. `wake`, if set,
    // runs on the event loop once it has come; set it before the first step.
    bool waiting() const { return fetch_ && !*answer_; }
    void setWake(std::function<void()> wake) { wake_ = std::move(wake); }

private:
    enum class Origin { Dropped, Folder, List, RemoteList };
    struct Item {
        Item() = default;
        Item(QByteArray path, Origin origin, bool knownFile = false, bool matched = false)
            : path(std::move(path)), origin(origin), knownFile(knownFile), matched(matched) {}

        QByteArray path;
        Origin origin = Origin::Dropped;
        // a file its folder already listed as a regular file
        bool knownFile = false;
        // that file matched the pattern (else it still waits for the decodable check)
        bool matched = false;
        // a URL taken as written, never fetched
        bool asStream = false;
        // the remote lists that led to this entry, the first given first
        std::shared_ptr<const std::vector<std::string>> chain;
    };

    // True when the URL is to be fetched rather than taken as written.
    bool fetchesList(const Item& item) const;
    void startFetch(const Item& item);
    void takeAnswer();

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
    RemoteListFetcher fetchList_;
    std::function<void()> wake_;
    Item fetching_;
    std::unique_ptr<RemoteListFetch> fetch_;
    // filled on the event loop while fetch_ runs
    std::shared_ptr<std::optional<RemoteAnswer>> answer_;
};

}  // namespace wavelon
