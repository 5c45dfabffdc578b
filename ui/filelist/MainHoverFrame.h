#pragma once

namespace wavelon {

class AppContext;

// Hides the hover frame of the main window, if the main window exists.
void hideMainHoverFrame(AppContext& context);

}  // namespace wavelon
