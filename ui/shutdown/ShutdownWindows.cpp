/*
 * Switches between the shutdown window and the file registration window, which take turns in one
 * place, and keeps the menu caption in step.
 */
#include "ui/shutdown/ShutdownWindows.h"

#include "ui/AppContext.h"
#include "ui/shutdown/Down.h"
#include "ui/shutdown/ShutdownTexts.h"

#include <QAction>

namespace wavelon {

void mnuexitClicked(AppContext& ctx, QAction& mnuexit) {
    WindowRegistry& windows = ctx.windows();
    // A window that exists but is hidden fails this test too and goes on to be shown again.
    if (Down* shown = windows.find<Down>(); shown != nullptr && shown->isVisible()) {
        shown->hide();
        mnuexit.setText(QString::fromUtf8(shutdown_texts::kMenuOpen));
        return;
    }
    if (QWidget* files = windows.existing(WindowId::frmlist);
        files != nullptr && files->isVisible())
        files->hide();
    Down& down = windows.get<Down>();
    // The frame width counts the window borders: a main window at x 100 with a 300 pixel frame
    // puts this one at x 400, tops level. Without a main window the position is left as it was.
    if (const QWidget* main = windows.existing(WindowId::FrmReal))
        down.move(main->x() + main->frameGeometry().width(), main->y());
    down.show();
    mnuexit.setText(QString::fromUtf8(shutdown_texts::kMenuClose));
}

}  // namespace wavelon
