#pragma once

class QAction;

namespace wavelon {

class AppContext;

// Click on the command menu's mnuexit: hides the shutdown window if it is shown and
// gives the item back its first caption; otherwise hides the file registration window
// (they share the place right of the main window), creates the shutdown window if
// needed, places it there, shows it and captions the item "close the timer window".
// Closing the window by its own ImgExit leaves the caption alone.
void mnuexitClicked(AppContext& ctx, QAction& mnuexit);

}  // namespace wavelon
