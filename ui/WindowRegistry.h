#pragma once

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

namespace wavelon {

// Every window of the player, by its form name.
enum class WindowId { FrmReal, frmlist, frmlist2, frmdir, frmaddinfo, Down, TmrDown, Count };

// Creates each window the first time anything refers to it (its constructor is its
// load step), showing tooltips whether or not the window is active, and can tell
// whether a window exists without creating it, so the exit sequence skips windows never
// created. A window destroyed on close (directory add,
// information) leaves its slot empty and is created anew on the next reference.
class WindowRegistry {
public:
    using Factory = std::function<std::unique_ptr<QWidget>()>;

    void setFactory(WindowId id, Factory factory);

    // The window, created and loaded on first reference.
    QWidget& window(WindowId id);
    // The window if it exists; never creates one.
    QWidget* existing(WindowId id) const;
    // Unloads the window if it exists: closes and deletes it.
    void unload(WindowId id);

    // Windows name their slot as `static constexpr WindowId kId`.
    template <class T>
    T& get() {
        return static_cast<T&>(window(T::kId));
    }
    template <class T>
    T* find() const {
        return static_cast<T*>(existing(T::kId));
    }

private:
    static constexpr std::size_t kCount = static_cast<std::size_t>(WindowId::Count);
    std::array<Factory, kCount> factories_;
    std::array<QPointer<QWidget>, kCount> windows_;
};

}  // namespace wavelon
