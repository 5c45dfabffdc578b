#pragma once

#include <QString>

namespace wavelon {

// On a screen whose device pixel ratio is above 1 the windows scale by a whole factor
// (2, 3), never a fraction, so every pixel of the skins becomes a square of device
// pixels and stays sharp. Qt rounds the factor it gets from the screen (Xft.dpi,
// Wayland's scale) under a rounding policy, but takes the factors of QT_SCALE_FACTOR and
// QT_SCREEN_SCALE_FACTORS as they stand and does not read GNOME's GDK_SCALE: those are
// rounded here the same way and handed to Qt. Call before the application object is
// made. A rounding policy the user chose (QT_SCALE_FACTOR_ROUNDING_POLICY) is left alone,
// and so are the factors then.
void useWholeScaleFactors();

// A scale factor rounded as Qt's Round policy does (half up), never below 1: 1.5 → 2,
// 1.25 → 1, 2.5 → 3. Text that is not a number is returned unchanged, for Qt to judge.
QString wholeScaleFactor(const QString& factor);

// Each factor of a QT_SCREEN_SCALE_FACTORS list ("1.5;2" or "DP-1=1.5;HDMI-1=1.25")
// rounded by wholeScaleFactor.
QString wholeScreenScaleFactors(const QString& factors);

}  // namespace wavelon
