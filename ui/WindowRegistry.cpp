#include "ui/WindowRegistry.h"

#include <stdexcept>

namespace wavelon {

namespace {
std::size_t slot(WindowId id) { return static_cast<std::size_t>(id); }
}  // namespace

void WindowRegistry::setFactory(WindowId id, Factory factory) {
    factories_[slot(id)] = std::move(factory);
}

QWidget& WindowRegistry::window(WindowId id) {
    auto& held = windows_[slot(id)];
    if (!held) {
        const auto& factory = factories_[slot(id)];
        if (!factory) throw std::logic_error("window has no factory");
        // Owned by Qt from here: a window deleted on close clears the QPointer itself.
        held = factory().release();
        // the desktop the player was made for shows tooltips on windows not yet active
        held->setAttribute(Qt::WA_AlwaysShowToolTips);
    }
    return *held;
}

QWidget* WindowRegistry::existing(WindowId id) const { return windows_[slot(id)].data(); }

void WindowRegistry::unload(WindowId id) {
    QPointer<QWidget> held = windows_[slot(id)];
    if (!held) return;
    held->close();
    delete held.data();
}

}  // namespace wavelon
