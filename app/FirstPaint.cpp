/*
 * Watches a window through an event filter until its first paint event, then queues the callback
 * and removes the watch.
 */
#include "app/FirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace wavelon {
namespace {

class FirstPaintWatch final : public QObject {
public:
    FirstPaintWatch(QWidget& window, std::function<void()> then)
        : QObject(&window), then_(std::move(then)) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Removed at once, because then_ is moved out below and a second paint must not queue
            // it again.
            watched->removeEventFilter(this);
            // queued: the paint and the flush to the screen finish first
            QTimer::singleShot(0, watched, std::move(then_));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> then_;
};

}  // namespace

void afterFirstPaint(QWidget& window, std::function<void()> then) {
    // The window owns the watch and deletes it if no paint ever comes.
    new FirstPaintWatch(window, std::move(then));
}

}  // namespace wavelon
