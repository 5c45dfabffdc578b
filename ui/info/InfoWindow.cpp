/*
 * Opens the information window beside the main window, in place of the file registration window,
 * and starts the volume mixer.
 */
#include "ui/info/InfoWindow.h"

#include "platform/system/VolumeMixer.h"
#include "ui/AppContext.h"
#include "ui/info/frmaddinfo.h"

namespace wavelon {

void openInfoWindow(AppContext& ctx) {
    WindowRegistry& windows = ctx.windows();
    if (QWidget* files = windows.existing(WindowId::frmlist);
        files != nullptr && files->isVisible())
        files->hide();
    frmaddinfo& info = windows.get<frmaddinfo>();
    // With the main window at x 100 and a frame 300 wide, the information window goes to x 400, at
    // the same height.
    if (const QWidget* main = windows.existing(WindowId::FrmReal))
        info.move(main->x() + main->frameGeometry().width(), main->y());
    info.show();
    // For a window already open, show changes nothing, so it is raised and activated as well.
    info.raise();
    info.activateWindow();
}

void openVolumeMixer(AppContext& ctx) { ctx.services().mixer.open(); }

}  // namespace wavelon
