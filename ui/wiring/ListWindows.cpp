/*
 * Sets up the list windows in two parts: factories that build each window when the registry asks
 * for it, and a link object through which the main window reaches them. Clicks, drags and minimise
 * steps arrive at the link object, which passes them on with the context added. The factories and
 * the link object refer to the context, so it must outlive them.
 */
#include "ui/wiring/ListWindows.h"

#include "ui/AppContext.h"
#include "ui/ListWindowLinks.h"
#include "ui/diradd/frmdir.h"
#include "ui/filelist/frmlist.h"
#include "ui/main/FrmReal.h"
#include "ui/playlist/frmlist2.h"
#include "ui/wiring/CommandMenu.h"
#include "ui/wiring/GroupMove.h"
#include "ui/wiring/ListWindowActions.h"

#include <QCursor>

namespace wavelon {

namespace {

// Lets the main window call the list windows through the ListWindowLinks interface alone. It keeps
// no state but the context reference.
class ListWindowsOfMain final : public ListWindowLinks {
public:
    explicit ListWindowsOfMain(AppContext& context) : context_(context) {}

    void ImgList2_Click(FrmReal&) override { togglePlayListWindow(context_); }
    void ImgList_Click(FrmReal&) override { toggleFileListWindow(context_); }
    void hideListWindowsOnMinimise(FrmReal& main) override {
        // The qualifier is needed: inside the class the plain name finds this one-argument member
        // and hides the free function.
        wavelon::hideListWindowsOnMinimise(context_, main);
    }
    void restorePlayListWindow(FrmReal&) override { wavelon::restorePlayListWindow(context_); }
    void ImgAOpen_Click(FrmReal&) override {
        context_.windows().get<frmlist>().albumOpen(AlbumOpenVariant::B);
    }
    void ImgMove_MouseMove(FrmReal& main, int button, float x, float y) override {
        // The press point comes from the main window's own record; the event brings only the
        // current cursor position.
        moveWindowGroup(context_, button, x, y, main.imgMoveStart().startX(),
                        main.imgMoveStart().startY());
    }
    void showCommandMenu(FrmReal&) override {
        // QCursor::pos() is in screen coordinates, so the menu opens at the cursor wherever the
        // window lies.
        context_.windows().get<frmlist2>().popupMenu(QCursor::pos());
    }

private:
    AppContext& context_;
};

}  // namespace

void registerListWindows(AppContext& context) {
    WindowRegistry& windows = context.windows();
    windows.setFactory(WindowId::frmlist,
                       [&context] { return std::make_unique<frmlist>(context); });
    windows.setFactory(WindowId::frmlist2, [&context] {
        auto window = std::make_unique<frmlist2>(context);
        // Wired inside the factory, so a play-list window reaches the registry with its menu
        // already connected.
        wireCommandMenu(context, window->menu());
        return window;
    });
    windows.setFactory(WindowId::frmdir, [&context] { return std::make_unique<frmdir>(context); });

    // Ownership of the link object passes to the context.
    context.setListWindows(std::make_unique<ListWindowsOfMain>(context));
}

}  // namespace wavelon
