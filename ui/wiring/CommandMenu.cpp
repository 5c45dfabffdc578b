/*
 * Ties the menu items to their commands by item name. Each handler looks up its window or the
 * playlist when the item is clicked, not when it is wired, so wiring the menu needs no other
 * window to be ready. The context must outlive the menu, as the handlers keep a pointer to it.
 */
#include "ui/wiring/CommandMenu.h"

#include "core/Playlist.h"
#include "ui/AppContext.h"
#include "ui/common/PlaylistAdds.h"
#include "ui/diradd/DirectoryAdd.h"
#include "ui/filelist/frmlist.h"
#include "ui/info/InfoWindow.h"
#include "ui/main/FrmReal.h"
#include "ui/playlist/MnuMain.h"
#include "ui/shutdown/ShutdownWindows.h"

namespace wavelon {

void wireCommandMenu(AppContext& context, MnuMain& menu) {
    // The menu is the receiver of each connection, so Qt drops the handlers when the menu is
    // destroyed.
    const auto on = [&menu](const char* name, auto command) {
        QObject::connect(menu.item(name), &QAction::triggered, &menu, command);
    };
    // Handlers outlive this call, so they copy this pointer; capturing a local by reference would
    // leave them dangling.
    AppContext* c = &context;
    // the play commands are the main window's own image clicks
    const auto main = [c]() -> FrmReal& { return c->windows().get<FrmReal>(); };
    on("mnuPlay", [main] { main().ImgPlay_Click(); });
    on("mnuNext", [main] { main().ImgN_Click(); });
    on("mnuPre", [main] { main().ImgB_Click(); });
    on("mnuMute", [main] { main().ImgMute_Click(); });
    on("mnuPause", [main] { main().ImgPause_Click(); });
    on("mnuAlbumO", [c] { c->windows().get<frmlist>().albumOpen(AlbumOpenVariant::B); });
    on("mnuAlbumS", [c] { c->windows().get<frmlist>().albumSave(); });
    on("mnuAD", [c] {
        ensureListWindows(*c);
        c->playlist().clearAll();
    });
    on("mnuSD", [c] {
        ensureListWindows(*c);
        c->playlist().removeSelected(PlaylistView::list1);
    });
    on("mnuDir", [c] { openDirectoryAddWindow(*c); });
    // The handler needs the item itself as well, because the click changes its caption.
    QAction* mnuexit = menu.item("mnuexit");
    on("mnuexit", [c, mnuexit] { mnuexitClicked(*c, *mnuexit); });
    on("mnuVolume", [c] { openVolumeMixer(*c); });
    on("mnuInfo", [c] { openInfoWindow(*c); });
}

}  // namespace wavelon
