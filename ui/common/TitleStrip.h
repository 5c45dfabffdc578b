#pragma once

#include "platform/controls/ImageControl.h"
#include "skin/TitleDrag.h"

#include <QGuiApplication>
#include <QWindow>

namespace wavelon {

// The title image of a list window drags that window alone. Wayland lets no client
// place its windows, so there the compositor is asked to move it instead.
inline void attachTitleDrag(ImageControl& title, QWidget& window, TitleDrag& drag) {
    QObject::connect(&title, &ImageControl::mouseDown, &window,
                     [&window, &drag](int button, int, float x, float y) {
                         drag.press(x, y);
                         if (button == 1 && QGuiApplication::platformName() == u"wayland" &&
                             window.windowHandle())
                             window.windowHandle()->startSystemMove();
                     });
    QObject::connect(
        &title, &ImageControl::mouseMove, &window,
        [&window, &drag](int button, int, float x, float y) { drag.move(window, button, x, y); });
}

}  // namespace wavelon
