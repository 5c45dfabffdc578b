#pragma once

#include <QColor>
#include <QPalette>

#include <cstdint>

namespace wavelon {

// Colours as the window designs write them: &H00BBGGRR& for a plain colour, and
// &H800000nn& for system colour nn, which takes the matching role of the palette, or
// the classic scheme's value where the palette has no such role.
// An unknown system colour gives black; any other high byte is ignored.
QColor formColor(std::uint32_t value, const QPalette& palette);

// Same, with the application's palette.
QColor formColor(std::uint32_t value);

}  // namespace wavelon
