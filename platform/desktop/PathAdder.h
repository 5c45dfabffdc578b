#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>

#include <functional>
#include <vector>

#include "platform/desktop/AddQueue.h"
#include "platform/desktop/DropExpansion.h"
#include "platform/files/NamePattern.h"

namespace wavelon {

class Playlist;

// Turns paths of files, folders and play lists into one job on the add queue, so they
// land after every add asked for before them: the paths of a drop, of the command line
// and of the media controls. Play lists named by http or https URLs are fetched on the
// event loop, their entries taking their place.
class PathAdder final {
public:
    // Files in folders and single files are taken when they match the file
    // registration window's eight patterns. `prepare`, if given, runs as each add()
    // arrives, before the play list changes (the windows that show it must exist).
    // `decodable`, if given, also takes a single file or a file in a folder
    // that does not match the patterns when it says the file can be played.
    PathAdder(AddQueue& queue, Playlist& playlist, std::function<void()> prepare = {},
              MediaCheck decodable = {});

    // `firstAppended`, if given, runs with the index of the first entry of these paths
    // once all of them are in the list (a start before that could find the entry last
    // and send the sequence back to the top); never for paths that add nothing or whose
    // job is dropped.
    void add(std::vector<QByteArray> paths, std::function<void(int)> firstAppended = {});
    bool busy() const { return queue_.busy(); }

private:
    AddQueue& queue_;
    Playlist& playlist_;
    std::function<void()> prepare_;
    NamePattern pattern_;
    MediaCheck decodable_;
    // for play lists named by URL
    QNetworkAccessManager network_;
};

}  // namespace wavelon
