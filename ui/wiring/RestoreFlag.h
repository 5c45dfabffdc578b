#pragma once

namespace wavelon {

class AppContext;

// restoreListWindow of the main window, written by the play-list window's load and
// unload; nothing happens while the main window does not exist.
void setRestoreListWindow(AppContext& context, bool value);

}  // namespace wavelon
