#pragma once

#include "platform/controls/ImageControl.h"

namespace wavelon {

// An image button shows a border from the press of any mouse button to its release.
inline void attachPressedLook(ImageControl& image) {
    QObject::connect(&image, &ImageControl::mouseDown, &image,
                     [&image](int, int, float, float) { image.setBorderStyle(1); });
    QObject::connect(&image, &ImageControl::mouseUp, &image,
                     [&image](int, int, float, float) { image.setBorderStyle(0); });
}

}  // namespace wavelon
