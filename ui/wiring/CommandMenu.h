#pragma once

namespace wavelon {

class AppContext;
class MnuMain;

// Connects each item of the command menu to the command of the window or module that
// owns it; the play-list window's registration calls it for the menu it made.
void wireCommandMenu(AppContext& context, MnuMain& menu);

}  // namespace wavelon
