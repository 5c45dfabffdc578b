/*
 * Shows and hides the two list windows around the main window. The toggles share one helper that
 * differs only in window and docking function, while minimise and restore work as a pair through
 * restoreListWindow.
 */
#include "ui/wiring/ListWindowActions.h"

#include "ui/AppContext.h"
#include "ui/common/DockedPlacement.h"
#include "ui/main/FrmReal.h"

namespace wavelon {

namespace {

void toggleDocked(AppContext& context, WindowId id, void (*place)(AppContext&, QWidget&)) {
    QWidget& window = context.windows().window(id);
    if (window.isVisible()) {
        window.hide();
        return;
    }
    // Placed before it is shown, so the window does not appear at its old position and then jump.
    place(context, window);
    window.show();
}

}  // namespace

void togglePlayListWindow(AppContext& context) {
    toggleDocked(context, WindowId::frmlist2, placeBelowMain);
}

void toggleFileListWindow(AppContext& context) {
    toggleDocked(context, WindowId::frmlist, placeRightOfMain);
}

void hideListWindowsOnMinimise(AppContext& context, FrmReal& main) {
    QWidget& playList = context.windows().window(WindowId::frmlist2);
    QWidget& registration = context.windows().window(WindowId::frmlist);
    // Read before either window is hidden, otherwise the answer would be lost.
    const bool anyShown = playList.isVisible() || registration.isVisible();
    if (anyShown) {
        playList.hide();
        registration.hide();
    }
    // set after the test: creating the play-list window above has set it to true
    main.restoreListWindow = anyShown;
}

// Not a toggle: a play-list window that is already visible is docked again and stays visible.
void restorePlayListWindow(AppContext& context) {
    QWidget& playList = context.windows().window(WindowId::frmlist2);
    placeBelowMain(context, playList);
    playList.show();
}

}  // namespace wavelon
