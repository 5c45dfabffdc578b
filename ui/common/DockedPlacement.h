#pragma once

class QWidget;

namespace wavelon {

class AppContext;

// Places a window docked right of the main window (same Top, Left = main Left + Width),
// or below it (same Left, Top = main Top + Height).
void placeRightOfMain(AppContext& context, QWidget& window);
void placeBelowMain(AppContext& context, QWidget& window);

}  // namespace wavelon
