/*
 * Drags the main window and, when the docking test says so, both list windows with it. Positions
 * are read in pixels, compared and shifted in twips, then turned back into pixels for the move.
 */
#include "ui/wiring/GroupMove.h"

#include "core/Docking.h"
#include "platform/controls/Twips.h"
#include "ui/AppContext.h"

#include <QWidget>

namespace wavelon {

namespace {

TwipRect twipsOf(const QWidget& window) {
    return {pixelsToTwips(window.x()), pixelsToTwips(window.y()), pixelsToTwips(window.width()),
            pixelsToTwips(window.height())};
}

// The sum is kept in float, so a fraction in the offset is not cut off before the final conversion
// to pixels.
void shift(QWidget& window, float dxTwips, float dyTwips) {
    const float left = static_cast<float>(pixelsToTwips(window.x())) + dxTwips;
    const float top = static_cast<float>(pixelsToTwips(window.y())) + dyTwips;
    window.move(twipsToPixels(left), twipsToPixels(top));
}

}  // namespace

void moveWindowGroup(AppContext& context, int button, float x, float y, float startX,
                     float startY) {
    WindowRegistry& windows = context.windows();
    QWidget& main = windows.window(WindowId::FrmReal);
    // reading the list windows creates them, hidden, as the test needs their geometry
    QWidget& playList = windows.window(WindowId::frmlist2);
    QWidget& registration = windows.window(WindowId::frmlist);

    // The decision is taken from the positions before anything moves; testing after a shift would
    // compare windows that are already apart.
    const DockMove decision =
        dockingDecision(button, twipsOf(main), twipsOf(playList), playList.isVisible(),
                        twipsOf(registration), registration.isVisible());
    if (decision == DockMove::None) return;
    // the offset is in main-window pixels and the positions in twips
    const float dx = (x - startX) * twipsPerPixel;
    // A cursor 4 pixels below the press point gives 4 * twipsPerPixel. The coordinates are
    // relative to the main window, so once it has moved, the offset starts from zero again and
    // does not add up.
    const float dy = (y - startY) * twipsPerPixel;
    if (decision == DockMove::MainAndLists) {
        // Both lists get the same offset as the main window, which keeps the arrangement of the
        // three.
        shift(playList, dx, dy);
        shift(registration, dx, dy);
    }
    shift(main, dx, dy);
}

}  // namespace wavelon
