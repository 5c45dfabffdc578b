#pragma once

#include <functional>

namespace wavelon {

class FrmReal;

// What the main window leaves to the list windows: the album dialog, the two list toggles, the list
// part of minimise and restore, the group movement on the drag strip and the command menu on a
// right press. The list windows' registration fills these in; an empty hook does nothing, so the
// main window works on its own.
struct ListWindowHooks {
    // Click on ImgList2 / ImgList: hide the list window, or show it docked.
    std::function<void(FrmReal&)> ImgList2_Click;
    std::function<void(FrmReal&)> ImgList_Click;
    // Minimise, step 2: hide the visible list windows and set restoreListWindow.
    std::function<void(FrmReal&)> hideListWindowsOnMinimise;
    // A restore tick found the window restored with restoreListWindow set: show the
    // play-list window below the main window (the main window then stops tmrForm).
    std::function<void(FrmReal&)> restorePlayListWindow;
    // Click on ImgAOpen: the album open command through the album dialog, which lives
    // on the file registration window (the upper-case "*.WVL" file-type list).
    std::function<void(FrmReal&)> ImgAOpen_Click;
    // MouseMove on ImgMove (button codes as ImageControl gives them); the press point
    // is FrmReal::imgMoveStart().
    std::function<void(FrmReal&, int button, float x, float y)> ImgMove_MouseMove;
    // A right press on the main window's own surface: the popup menu MnuMain, modal.
    std::function<void(FrmReal&)> showCommandMenu;
};

}  // namespace wavelon
