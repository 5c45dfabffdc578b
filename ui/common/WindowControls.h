#pragma once

#include "platform/controls/ImageControl.h"
#include "platform/controls/Twips.h"
#include "resources/ArtImage.h"

#include <QImage>
#include <QString>

namespace wavelon {

// A control of a list window at its place in the window's twips, named as designed.
template <class W>
W* placeControl(W* control, const char* name, double left, double top, double width,
                double height) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(twipsRect(left, top, width, height));
    return control;
}

// An image control of a window that measures in twips, showing a picture stretched.
inline ImageControl* placeImage(QWidget* parent, const char* name, const char* picture, double left,
                                double top, double width, double height) {
    auto* control = placeControl(new ImageControl(parent), name, left, top, width, height);
    control->setUnitScale(twipsPerPixel);
    control->setPicture(art::image(picture));
    return control;
}

}  // namespace wavelon
