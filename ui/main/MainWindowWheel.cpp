/*
 * Catches wheel events for a window and its child widgets and passes whole notches to one of two
 * callbacks.
 */
#include "ui/main/MainWindowWheel.h"

#include <QWheelEvent>
#include <QWidget>

namespace wavelon {

MainWindowWheel::MainWindowWheel(QWidget& window, const QWidget& progressBar,
                                 std::function<void(int)> seek, std::function<void(int)> volume)
    : QObject(&window),
      progressBar_(progressBar),
      seek_(std::move(seek)),
      volume_(std::move(volume)) {
    window.installEventFilter(this);
    // Covers nested children too, but only those that exist now, so build the controls first.
    for (QWidget* child : window.findChildren<QWidget*>()) child->installEventFilter(this);
}

bool MainWindowWheel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel) return false;
    // Zero notches call neither, yet the event is still consumed.
    if (const int turned = notches_.turn(*static_cast<QWheelEvent*>(event)))
        (watched == &progressBar_ ? seek_ : volume_)(turned);
    return true;
}

}  // namespace wavelon
