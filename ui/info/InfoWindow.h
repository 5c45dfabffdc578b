#pragma once

namespace wavelon {

class AppContext;

// Click on the command menu's mnuInfo: hides the file registration window (they share
// the place right of the main window), then shows the information window there,
// creating it if it is not open; an open one is moved back and raised, not closed.
void openInfoWindow(AppContext& ctx);

// Click on the command menu's mnuVolume: starts the desktop's volume control; every
// failure passes silently.
void openVolumeMixer(AppContext& ctx);

}  // namespace wavelon
