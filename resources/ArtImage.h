#pragma once

#include <QImage>

namespace wavelon::art {

// A picture of the compiled-in art (a path of ArtPaths.h). Read as the PNG it is:
// Qt's image reader otherwise loads every image-format plug-in to ask it first.
QImage image(const char* path);

}  // namespace wavelon::art
