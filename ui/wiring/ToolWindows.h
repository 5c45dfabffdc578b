#pragma once

namespace wavelon {

class AppContext;

// Gives the window registry the factories of the shutdown window Down, its notice
// TmrDown and the information window frmaddinfo.
void registerToolWindows(AppContext& ctx);

}  // namespace wavelon
