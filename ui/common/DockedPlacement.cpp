/*
 * Puts a window against the right or bottom edge of the main window, computed once from where that
 * window is at the call.
 */
#include "ui/common/DockedPlacement.h"

#include "ui/AppContext.h"

#include <QWidget>

namespace wavelon {

void placeRightOfMain(AppContext& context, QWidget& window) {
    const QWidget& main = context.windows().window(WindowId::FrmReal);
    window.move(main.x() + main.width(), main.y());
}

void placeBelowMain(AppContext& context, QWidget& window) {
    const QWidget& main = context.windows().window(WindowId::FrmReal);
    window.move(main.x(), main.y() + main.height());
}

}  // namespace wavelon
