/*
 * Sets the flag only on an existing main window; qobject_cast turns null or another widget type
 * into null, which skips the write.
 */
#include "ui/wiring/RestoreFlag.h"

#include "ui/AppContext.h"
#include "ui/main/FrmReal.h"

namespace wavelon {

void setRestoreListWindow(AppContext& context, bool value) {
    if (auto* main = qobject_cast<FrmReal*>(context.windows().existing(WindowId::FrmReal)))
        main->restoreListWindow = value;
}

}  // namespace wavelon
