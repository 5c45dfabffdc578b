#pragma once

// The compiled-in art (library wavelon_resources): the paths of ArtPaths.h, usable in
// any unit that includes this header.
#include "resources/ArtPaths.h"

namespace wavelon::art {

// Registers the pictures with Qt's resource system; returns 1. Every unit that includes
// this header calls it once before main, which also makes the linker keep the
// resource data of the static library.
int registerArt();
inline const int registered = registerArt();

}  // namespace wavelon::art
