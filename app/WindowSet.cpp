/*
 * Fills the window registry at the start and empties it at the end.
 */
#include "app/WindowSet.h"

#include "ui/AppContext.h"
#include "ui/main/FrmReal.h"
#include "ui/wiring/ListWindows.h"
#include "ui/wiring/ToolWindows.h"

namespace wavelon {

void registerWindows(AppContext& context) {
    FrmReal::registerWindow(context);
    registerListWindows(context);
    registerToolWindows(context);
}

void unloadWindows(AppContext& context) {
    WindowRegistry& windows = context.windows();
    // The ids must run from 0 to Count without gaps for this loop to reach every window.
    for (int i = 0; i < static_cast<int>(WindowId::Count); ++i) {
        const auto id = static_cast<WindowId>(i);
        if (id != WindowId::FrmReal) windows.unload(id);
    }
    windows.unload(WindowId::FrmReal);
}

}  // namespace wavelon
