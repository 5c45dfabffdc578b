#pragma once

#include <functional>

namespace wavelon {

class AddQueue;
class AppContext;
class FileList;

// The play list lives in the lists of both list windows: anything that changes it
// first makes sure both exist (created hidden, running their load steps).
void ensureListWindows(AppContext& context);

// The add queue, with both list windows there to show what it appends.
AddQueue& addQueue(AppContext& context);

// addFromFileList through the add queue: reads the rows of `files` now, appends them
// after every add asked for before, then runs `done`, if given.
void addToPlaylist(AppContext& context, const FileList& files, bool onlySelected,
                   std::function<void()> done = {});

}  // namespace wavelon
