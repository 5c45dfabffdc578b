#pragma once

namespace wavelon {

class AppContext;

// Sets the registry's factories of the file registration, play-list and directory add
// windows and installs the main window's links to the list windows. app/main.cpp calls
// it once, after the main window's factory is set.
void registerListWindows(AppContext& context);

}  // namespace wavelon
