#pragma once

namespace wavelon {

class AppContext;
class FrmReal;

// Click on ImgList2 / ImgList: hides the list window if it is shown, otherwise shows
// it docked, wherever it was dragged before.
void togglePlayListWindow(AppContext& context);
void toggleFileListWindow(AppContext& context);

// Minimise, step 2: if either list window is shown, hides both and sets
// restoreListWindow; otherwise clears it. Both windows exist afterwards.
void hideListWindowsOnMinimise(AppContext& context, FrmReal& main);

// The restore found restoreListWindow set: the play-list window comes back below the
// main window; the file registration window stays hidden.
void restorePlayListWindow(AppContext& context);

}  // namespace wavelon
