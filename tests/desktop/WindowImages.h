#pragma once

// Every window of the player built as the program builds it, rendered at a whole scale
// factor, and the measures the screen tests take of the images: where the skin's art
// lies, where a text's ink lies, how far two colours stand apart.

#include "tests/ui/support/UiTestContext.h"
#include "ui/WindowRegistry.h"

#include <QImage>
#include <QRegion>
#include <QRgb>

class QLabel;
class QWidget;

namespace wavelon {
class FrmReal;
}

namespace wavelon::testing {

class PlayerWindows {
public:
    PlayerWindows();
    // The window, created and shown.
    QWidget& open(WindowId id);
    FrmReal& main();

private:
    UiTestContext ui_;
};

// The window drawn into an image of `factor` device pixels per window unit.
QImage renderedAt(QWidget& window, int factor);

// What the shown window last put on the screen, in device pixels: its backing store
// (the offscreen screen's grab cuts a window scaled by Qt short).
QImage shownOnScreen(QWidget& window);

// The window's surface less every control the desktop style or a font draws (texts,
// lists, edits, tabs, push buttons): what is left is the window's own art, pictures and
// the volume slider, which scale pixel for pixel.
QRegion artRegion(QWidget& window);

// The bounding box, in the label's window units, of the ink its text puts down at
// `factor`, drawn as the label draws it but without the label's clip, so that ink the
// label would cut off is counted. Empty when the text leaves no ink.
QRectF inkOf(const QLabel& label, int factor);

// The contrast ratio of two colours by their relative luminance, from 1 to 21.
double contrastRatio(QRgb a, QRgb b);

// Chooses skin 0, 1 or 2 through its skin button on the main window.
void chooseSkin(FrmReal& main, int skin);

}  // namespace wavelon::testing
