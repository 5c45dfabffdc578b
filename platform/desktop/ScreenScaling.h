#pragma once

namespace wavelon {

// On a screen whose device pixel ratio is above 1 the windows scale by a whole factor
// (2, 3), never a fraction, so every pixel of the skins becomes a square of device
// pixels and stays sharp. Call before the application object is made. A rounding
// policy the user chose (QT_SCALE_FACTOR_ROUNDING_POLICY) is left alone.
void useWholeScaleFactors();

}  // namespace wavelon
