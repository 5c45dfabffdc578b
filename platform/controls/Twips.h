#pragma once

#include <QRect>

#include <cmath>

namespace wavelon {

// Fixed ratio of the whole system: one pixel is always 15 twips.
inline constexpr int twipsPerPixel = 15;

// Nearest whole number, halves to the even neighbour (the rounding every unit
// conversion of the windows uses). Relies on the default floating-point rounding mode.
inline double roundHalfEven(double value) { return std::nearbyint(value); }

inline int twipsToPixels(double twips) {
    return static_cast<int>(roundHalfEven(twips / twipsPerPixel));
}

inline double pixelsToTwips(int pixels) { return static_cast<double>(pixels) * twipsPerPixel; }

// A control's rectangle given in twips, as Qt needs it in pixels.
inline QRect twipsRect(double left, double top, double width, double height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

}  // namespace wavelon
