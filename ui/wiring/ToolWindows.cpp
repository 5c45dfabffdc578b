/*
 * Registers how the tool windows are built; nothing is created here. Two factories keep a
 * reference to the context, which must outlive them, while TmrDown needs none.
 */
#include "ui/wiring/ToolWindows.h"

#include "ui/AppContext.h"
#include "ui/info/frmaddinfo.h"
#include "ui/shutdown/Down.h"
#include "ui/shutdown/TmrDown.h"

namespace wavelon {

void registerToolWindows(AppContext& ctx) {
    WindowRegistry& windows = ctx.windows();
    windows.setFactory(WindowId::Down, [&ctx] { return std::make_unique<Down>(ctx); });
    windows.setFactory(WindowId::TmrDown, [] { return std::make_unique<TmrDown>(); });
    windows.setFactory(WindowId::frmaddinfo, [&ctx] { return std::make_unique<frmaddinfo>(ctx); });
}

}  // namespace wavelon
