#pragma once

namespace wavelon {

class AppContext;

// MouseMove on the main window's drag strip ImgMove: x, y and the press point in main
// window pixels. Moves the main window, and both list windows (shown or hidden) while
// the main window is docked to either, by the cursor's offset from the press point, so
// the pressed point stays under the cursor.
void moveWindowGroup(AppContext& context, int button, float x, float y, float startX, float startY);

}  // namespace wavelon
