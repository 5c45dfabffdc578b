/*
 * Moves a window by the offset between the stored press point and the current mouse point, both
 * relative to the window.
 */
#include "skin/TitleDrag.h"

#include "platform/controls/MouseCodes.h"
#include "platform/controls/Twips.h"

#include <QWidget>

namespace wavelon {

void TitleDrag::press(float x, float y) {
    startX_ = x;
    startY_ = static_cast<std::int32_t>(roundHalfEven(y));
}

void TitleDrag::move(QWidget& window, int button, float x, float y) const {
    if (button != kLeftButton) return;
    // With the window at 1500 twips, startX_ 30 and x 180, left is 1650, or 110 pixels.
    const float left = static_cast<float>(pixelsToTwips(window.x())) + (x - startX_);
    const float top =
        static_cast<float>(pixelsToTwips(window.y())) + (y - static_cast<float>(startY_));
    window.move(twipsToPixels(left), twipsToPixels(top));
}

}  // namespace wavelon
