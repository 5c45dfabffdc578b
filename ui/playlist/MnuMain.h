#pragma once

#include <QMenu>

namespace wavelon {

// The command menu, never a menu bar: play commands, the album submenu, the list
// commands, the directory add window and the system tools, in the order users know.
// The wiring connects each item to the command of the window or module that owns it.
class MnuMain final : public QMenu {
    Q_OBJECT
public:
    explicit MnuMain(QWidget* parent);

    // The item by its name (mnuPlay, mnuAlbumO, ...); null for an unknown name.
    QAction* item(const char* name) const;

private:
    QAction* addItem(QMenu& menu, const char* name, const QString& caption);
};

}  // namespace wavelon
