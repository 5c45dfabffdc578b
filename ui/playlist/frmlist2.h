#pragma once

#include "skin/TitleDrag.h"
#include "ui/WindowRegistry.h"

#include <QWidget>

class QMenu;

namespace wavelon {

class AppContext;
class ImageControl;
class MnuMain;
class PlaylistListView;

// The play-list window: the play list in list1 and the command menu MnuMain, popped up
// by a right-button press in the list or on the main window's surface. Created on first
// reference (which sets restoreListWindow), afterwards only hidden and shown.
class frmlist2 final : public QWidget {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::frmlist2;

    explicit frmlist2(AppContext& context);
    ~frmlist2() override;

    PlaylistListView& list1() { return *list1_; }
    MnuMain& menu() { return *menu_; }

    // Pops MnuMain up at a global position; returns when an item was chosen (and its
    // command has run) or the menu was dismissed.
    void popupMenu(const QPoint& globalPosition);

private:
    AppContext& context_;
    TitleDrag drag_;
    ImageControl* Image1_ = nullptr;
    PlaylistListView* list1_ = nullptr;
    MnuMain* menu_ = nullptr;
};

}  // namespace wavelon
