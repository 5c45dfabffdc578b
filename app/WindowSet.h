#pragma once

namespace wavelon {

class AppContext;

// Gives the registry a factory for every window of the player and installs the exit
// sequence.
void registerWindows(AppContext& context);

// Deletes the windows that still exist, the main window last, so each goes before
// the sequencer, engine and play list it uses.
void unloadWindows(AppContext& context);

}  // namespace wavelon
