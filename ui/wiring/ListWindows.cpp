#include "ui/wiring/ListWindows.h"

#include "ui/AppContext.h"
#include "ui/diradd/frmdir.h"
#include "ui/filelist/frmlist.h"
#include "ui/main/FrmReal.h"
#include "ui/playlist/frmlist2.h"
#include "ui/wiring/CommandMenu.h"
#include "ui/wiring/GroupMove.h"
#include "ui/wiring/ListWindowActions.h"

#include <QCursor>

namespace wavelon {

void registerListWindows(AppContext& context) {
    WindowRegistry& windows = context.windows();
    windows.setFactory(WindowId::frmlist,
                       [&context] { return std::make_unique<frmlist>(context); });
    windows.setFactory(WindowId::frmlist2, [&context] {
        auto window = std::make_unique<frmlist2>(context);
        wireCommandMenu(context, window->menu());
        return window;
    });
    windows.setFactory(WindowId::frmdir, [&context] { return std::make_unique<frmdir>(context); });

    ListWindowHooks& hooks = context.listWindowHooks();
    hooks.ImgList2_Click = [&context](FrmReal&) { togglePlayListWindow(context); };
    hooks.ImgList_Click = [&context](FrmReal&) { toggleFileListWindow(context); };
    hooks.hideListWindowsOnMinimise = [&context](FrmReal& main) {
        hideListWindowsOnMinimise(context, main);
    };
    hooks.restorePlayListWindow = [&context](FrmReal&) { restorePlayListWindow(context); };
    hooks.ImgMove_MouseMove = [&context](FrmReal& main, int button, float x, float y) {
        moveWindowGroup(context, button, x, y, main.imgMoveStart().startX(),
                        main.imgMoveStart().startY());
    };
    hooks.showCommandMenu = [&context](FrmReal&) {
        context.windows().get<frmlist2>().popupMenu(QCursor::pos());
    };
}

}  // namespace wavelon
