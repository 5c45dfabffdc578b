#include "platform/desktop/WindowPlaceCheck.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

namespace wavelon {

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

// The window's client origin as the X server has it now, in Qt's device-independent
// pixels.
std::optional<QPoint> serverOrigin(const QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.internalWinId());
    const std::unique_ptr<xcb_get_geometry_reply_t, FreeReply> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    if (!geometry) return std::nullopt;
    const std::unique_ptr<xcb_translate_coordinates_reply_t, FreeReply> origin(
        xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, id, geometry->root, 0, 0), nullptr));
    if (!origin) return std::nullopt;
    // Qt keeps a screen's top-left and divides the rest by the scale factor
    const QPoint screenOrigin = window.screen()->geometry().topLeft();
    const QPoint device(origin->dst_x, origin->dst_y);
    return screenOrigin + (device - screenOrigin) / window.devicePixelRatioF();
}

QWidget* topLevelWidget(QObject* object) {
    if (!object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    return widget->isWindow() ? widget : nullptr;
}

void correctPlace(QWidget& window) {
    if (window.internalWinId() == 0) return;
    const std::optional<QPoint> actual = serverOrigin(window);
    const QPoint reported = window.geometry().topLeft();
    // moving to where the window already stands changes nothing on the screen and makes
    // the window manager confirm that place, which Qt then records
    if (actual && *actual != reported) window.move(window.pos() + (*actual - reported));
}

}  // namespace

WindowPlaceCheck::WindowPlaceCheck() { QCoreApplication::instance()->installEventFilter(this); }

bool WindowPlaceCheck::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
            if (QWidget* window = topLevelWidget(watched); window && !isBeingFramed(*window)) {
                beingFramed_.emplace_back(window);
                if (std::find(shownSincePress_.begin(), shownSincePress_.end(), window) ==
                    shownSincePress_.end())
                    shownSincePress_.emplace_back(window);
            }
            break;
        case QEvent::MouseButtonPress:
            if (event->spontaneous()) checkShownSincePress();
            break;
        case QEvent::Move:
            if (QWidget* window = topLevelWidget(watched);
                window && event->spontaneous() && isBeingFramed(*window))
                correctPlace(*window);
            break;
        case QEvent::Expose:
            // the notices of the framing come before the first exposure
            if (qobject_cast<QWindow*>(watched) != nullptr) framed(*watched);
            break;
        default:
            break;
    }
    return false;
}

bool WindowPlaceCheck::isBeingFramed(const QWidget& window) const {
    return std::find(beingFramed_.begin(), beingFramed_.end(), &window) != beingFramed_.end();
}

void WindowPlaceCheck::checkShownSincePress() {
    // by the time a user presses, every framing has ended; a drag that starts now reads
    // the places of all windows shown before it
    for (const QPointer<QWidget>& window : shownSincePress_)
        if (!window.isNull() && window->isVisible()) correctPlace(*window);
    shownSincePress_.clear();
}

void WindowPlaceCheck::framed(const QObject& handle) {
    std::erase_if(beingFramed_, [&handle](const QPointer<QWidget>& window) {
        return window.isNull() || window->windowHandle() == &handle;
    });
}

}  // namespace wavelon
