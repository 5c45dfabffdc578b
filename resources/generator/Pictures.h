#pragma once

#include <QImage>

#include <vector>

// The generated pictures, each with the resource path it is compiled in under (one of
// the paths of resources/Art.h).
namespace wavelon::artgen {

struct Picture {
    const char* resourcePath;  // ":/art/..."
    QImage image;
};

// The frame, button and strip bitmaps of the three skins.
std::vector<Picture> skinPictures();

// Buttons, toggles and the button-row backdrop of the main window.
std::vector<Picture> mainWindowPictures();

// Title strips, backdrops and buttons of the file registration, play-list and directory
// add windows.
std::vector<Picture> listWindowPictures();

// The shutdown window and notice, and the link pointer of the information window.
std::vector<Picture> toolWindowPictures();

// The program icon at every size of art::icon.
std::vector<Picture> iconPictures();

}  // namespace wavelon::artgen
