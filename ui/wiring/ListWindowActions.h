#pragma once

class QWidget;

namespace wavelon {

class AppContext;
class FrmReal;

// Places a window docked right of the main window (same Top, Left = main Left + Width),
// or below it (same Left, Top = main Top + Height).
void placeRightOfMain(AppContext& context, QWidget& window);
void placeBelowMain(AppContext& context, QWidget& window);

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
