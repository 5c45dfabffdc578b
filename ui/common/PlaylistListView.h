#pragma once

#include "core/PlaylistView.h"
#include "ui/common/PlaylistModel.h"

#include <QListView>

namespace wavelon {

class Playlist;

// A visible list of the play list (ListInfo or list1), or one of its hidden columns.
// A visible list forwards the user's selections and double-clicks to the play list,
// which raises the list's Click and DblClick, shows the selections the play list
// makes, keeps a per-row tooltip of the numbered texts, and reports a right-button
// press without changing its selection. Its keys are in keyPressEvent.
class PlaylistListView : public QListView {
    Q_OBJECT
public:
    // A visible list of `view`.
    PlaylistListView(Playlist& playlist, PlaylistView view, QWidget* parent = nullptr);
    // A hidden column: no selection, no events.
    PlaylistListView(Playlist& playlist, PlaylistModel::Column column, QWidget* parent = nullptr);

    int ListCount() const { return model_->rowCount(); }
    QString List(int i) const { return model_->rowText(i); }
    // The row the list shows selected, -1 for none.
    int ListIndex() const;

signals:
    // Right-button press at a global position; the selection is left as it was.
    void rightPressed(const QPoint& globalPosition);
    // Delete pressed in a visible list: its window removes the selection.
    void deletePressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Enter plays the selected row, as a double-click on it does; Delete asks its window
    // to remove it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showSelection(int index);
    void userSelected(const QModelIndex& current);

    Playlist& playlist_;
    PlaylistView view_ = PlaylistView::ListInfo;
    bool visibleList_ = false;
    PlaylistModel* model_;
    // set while the list shows a selection that the play list made
    bool mirroring_ = false;
};

}  // namespace wavelon
