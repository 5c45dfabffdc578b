#pragma once

#include <functional>

class QWidget;

namespace wavelon {

// Runs `then` once, from the event loop, right after `window` has been painted for the
// first time (its pixels are on their way to the screen by then).
void afterFirstPaint(QWidget& window, std::function<void()> then);

}  // namespace wavelon
