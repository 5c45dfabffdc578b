/*
 * Handles mouse presses and releases on a window whose buttons are only painted. A press sets
 * flags in the shared SkinMouseState and draws the pressed look; a release reads those flags,
 * restores the normal face and runs the actions, reaching the main window through the host.
 * InitSkinButtons has to run once the buttons exist, because it makes the slots that presses are
 * recorded in.
 */
#include "skin/SkinButtons.h"

#include "platform/controls/FormFont.h"
#include "skin/SkinButtonList.h"
#include "skin/SkinFace.h"
#include "skin/SkinLayout.h"
#include "skin/SkinMouseState.h"
#include "skin/WindowCanvas.h"

#include <QPushButton>
#include <QWidget>

namespace wavelon {
namespace {

using namespace skinlayout;

// In a window 300 wide the zone starts at x = 285. It lies in the same rows as the title zone, so
// a press must be tested against it first or it would start a drag.
bool inCloseZone(const QWidget& window, float x, float y) {
    return x >= static_cast<float>(window.width() - closeZoneFromRight) &&
           y <= static_cast<float>(titleZoneLastRow);
}

// Buttons whose index has no slot in buttonPressed cannot be pressed.
bool hasSlot(const SkinMouseState& state, int index) {
    return index >= 0 && static_cast<size_t>(index) < state.buttonPressed.size();
}

// left + width is one past the last column, so a button at 10 with width 48 is hit from 10 through
// 58. Two touching buttons therefore both hold a point on their shared edge.
bool hits(const QRect& place, float x, float y) {
    return static_cast<float>(place.left()) <= x &&
           x <= static_cast<float>(place.left() + place.width()) &&
           static_cast<float>(place.top()) <= y &&
           y <= static_cast<float>(place.top() + place.height());
}

}  // namespace

void InitSkinButtons(QWidget& window, WindowCanvas& canvas, SkinMouseState& state) {
    canvas.font = formFont(timesNewRomanFamily, 10, true);
    // The number of slots is the number of buttons, so with four buttons only the indices 0 to 3
    // can be pressed; a higher one is ignored.
    state.buttonPressed.assign(skinButtons(window).size(), false);
}

void SkinButtonDown(QWidget& window, WindowCanvas& canvas, const QImage& picBut,
                    const QImage& picWin, float x, float y, SkinMouseState& state) {
    if (inCloseZone(window, x, y)) {
        copyPixels(canvas.image, {window.width() - closeGlyphFromRight, closeGlyphTop}, picWin,
                   closeGlyphPressed);
        window.update();
        return;
    }
    if (y <= static_cast<float>(titleZoneLastRow)) {
        state.dragOriginX = x;
        state.dragOriginY = y;
        state.dragActive = true;
        return;
    }
    // The loop does not stop at the first hit, so overlapping buttons are all marked.
    for (QPushButton* button : skinButtons(window)) {
        const int index = skinButtonIndex(*button);
        const QRect place = button->geometry();
        if (!hasSlot(state, index) || !button->isEnabledTo(&window) || !hits(place, x, y)) continue;
        state.buttonPressed[static_cast<size_t>(index)] = true;
        drawSkinFace(canvas.image, picBut, facePressedRow, place.x(), place.y(), place.width());
        printText(canvas, place.topLeft() + pressedCaptionOffset, button->text());
        window.update();
    }
}

void SkinButtonUp(QWidget& window, WindowCanvas& canvas, const QImage& picBut, float x, float y,
                  SkinMouseState& state, SkinButtonHost& host) {
    // Cleared before anything else, so a FollowCursor step run from the calls below no longer
    // moves the window.
    state.dragActive = false;
    // There is no return here: buttons pressed earlier are still released and their actions still
    // run.
    if (inCloseZone(window, x, y)) host.hideMainWindow();
    for (QPushButton* button : skinButtons(window)) {
        const int index = skinButtonIndex(*button);
        if (!hasSlot(state, index) || !state.buttonPressed[static_cast<size_t>(index)]) continue;
        const QRect place = button->geometry();
        drawSkinFace(canvas.image, picBut, faceNormalRow, place.x(), place.y(), place.width());
        printText(canvas, place.topLeft() + buttonCaptionOffset, button->text());
        // The flag is still set while the action runs and is cleared only afterwards.
        SkinButtonAction(window, index, host);
        state.buttonPressed[static_cast<size_t>(index)] = false;
    }
    window.update();
}

void SkinButtonAction(QWidget& window, int index, SkinButtonHost& host) {
    switch (index) {
        case 0:
            host.setSkin(0);
            break;
        case 1:
            host.setSkin(1);
            break;
        // Index 2 is the toggle, so the third skin sits on button 3.
        case 3:
            host.setSkin(2);
            break;
        case 2: {
            // Each button is inverted from its own state, so a mixed set stays mixed; an index
            // without a button is skipped.
            for (int other : {0, 1, 3})
                if (QPushButton* button = skinButtonWithIndex(window, other))
                    button->setEnabled(!button->isEnabledTo(&window));
            QPushButton* first = skinButtonWithIndex(window, 0);
            // The caption is read after the toggling and names what the next click does to button
            // 0; without a button 0 it becomes "Enable".
            if (QPushButton* toggle = skinButtonWithIndex(window, 2))
                toggle->setText(first && first->isEnabledTo(&window) ? QStringLiteral("Disable")
                                                                     : QStringLiteral("Enable"));
            break;
        }
        default:
            break;
    }
}

}  // namespace wavelon
