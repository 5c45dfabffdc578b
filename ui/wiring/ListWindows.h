#pragma once

#include <functional>

namespace wavelon {

class AppContext;
class FileList;
class ListAdder;

// Sets the registry's factories of the file registration, play-list and directory add
// windows. app/main.cpp calls it once, after the main window's factory is set.
void registerListWindows(AppContext& context);

// The play list lives in the lists of both list windows: anything that changes it
// first makes sure both exist (created hidden, running their load steps).
void ensureListWindows(AppContext& context);

// The add runner of the play list (it lives in the play-list window).
ListAdder& listAdder(AppContext& context);

// addFromFileList from the event loop (see ListAdder); `done` runs after the last entry.
void addToPlaylist(AppContext& context, const FileList& files, bool onlySelected,
                   std::function<void()> done = {});

}  // namespace wavelon
