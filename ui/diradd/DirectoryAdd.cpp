/*
 * Swaps the file registration window for the directory add window; existing() is used for the
 * first so that it is not created merely to be hidden.
 */
#include "ui/diradd/DirectoryAdd.h"

#include "core/PlayInfo.h"
#include "ui/AppContext.h"
#include "ui/common/DockedPlacement.h"
#include "ui/diradd/frmdir.h"

namespace wavelon {

void openDirectoryAddWindow(AppContext& context) {
    WindowRegistry& windows = context.windows();
    if (QWidget* registration = windows.existing(WindowId::frmlist);
        registration && registration->isVisible())
        registration->hide();
    QWidget& window = windows.window(WindowId::frmdir);
    placeRightOfMain(context, window);
    window.show();
    if (context.hasPlayer()) context.player().startNext();
}

}  // namespace wavelon
