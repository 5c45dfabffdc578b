#pragma once

namespace wavelon {

class AppContext;

// The command menu's "디렉토리 추가": hides the file registration window if it is shown
// (this window takes its place), places the directory add window right of the main
// window, creating it if needed, shows it and calls the sequencer's startNext at once.
void openDirectoryAddWindow(AppContext& context);

}  // namespace wavelon
