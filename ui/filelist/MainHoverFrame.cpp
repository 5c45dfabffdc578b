/*
 * Looks the main window up without creating it; qobject_cast passes null through, so nothing
 * happens without one.
 */
#include "ui/filelist/MainHoverFrame.h"

#include "ui/AppContext.h"
#include "ui/main/FrmReal.h"

namespace wavelon {

void hideMainHoverFrame(AppContext& context) {
    if (auto* main = qobject_cast<FrmReal*>(context.windows().existing(WindowId::FrmReal)))
        main->hideHoverFrame();
}

}  // namespace wavelon
