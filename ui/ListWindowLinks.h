#pragma once

namespace wavelon {

class FrmReal;

// What the main window leaves to the list windows: the album dialog, the two list
// toggles, the list part of minimise and restore, the group movement on the drag strip
// and the command menu on a right press. The list windows' registration implements it;
// without one the main window works on its own and these do nothing.
class ListWindowLinks {
public:
    virtual ~ListWindowLinks() = default;

    // Click on ImgList2 / ImgList: hide the list window, or show it docked.
    virtual void ImgList2_Click(FrmReal& main) = 0;
    virtual void ImgList_Click(FrmReal& main) = 0;
    // Minimise, step 2: hide the visible list windows and set restoreListWindow.
    virtual void hideListWindowsOnMinimise(FrmReal& main) = 0;
    // A restore tick found the window restored with restoreListWindow set: show the
    // play-list window below the main window (the main window then stops tmrForm).
    virtual void restorePlayListWindow(FrmReal& main) = 0;
    // Click on ImgAOpen: the album open command through the album dialog, which lives
    // on the file registration window (the upper-case "*.WVL" file-type list).
    virtual void ImgAOpen_Click(FrmReal& main) = 0;
    // MouseMove on ImgMove (button codes as ImageControl gives them); the press point
    // is FrmReal::imgMoveStart().
    virtual void ImgMove_MouseMove(FrmReal& main, int button, float x, float y) = 0;
    // A right press on the main window's own surface: the popup menu MnuMain, modal.
    virtual void showCommandMenu(FrmReal& main) = 0;
};

}  // namespace wavelon
