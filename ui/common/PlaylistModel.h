#pragma once

#include "core/Playlist.h"

#include <QAbstractListModel>

namespace wavelon {

// One column of the play list as list rows: the numbered texts of the two visible
// lists, or the hidden file-name and directory columns. Rows are read from the play
// list on demand, so a list of 32,767 entries costs no copies.
class PlaylistModel final : public QAbstractListModel, private PlaylistObserver {
    Q_OBJECT
public:
    enum class Column { DisplayText, FileName, Directory };

    // playlist must outlive the model.
    PlaylistModel(Playlist& playlist, Column column, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The text of row i as a list shows it; empty for a row that does not exist.
    QString rowText(int i) const;

    // True while the rows are being changed to match the play list.
    bool changing() const { return changing_; }

signals:
    // Forwarded from the play list once the rows match it again.
    void selectionMoved(PlaylistView view, int index);

private:
    void entryAppended(int index) override;
    void entryRemoved(int index) override;
    void entriesCleared() override;
    void entriesReset() override;
    void selectionChanged(PlaylistView view, int index) override;

    Playlist& playlist_;
    Column column_;
    // the rows announced to the views; the play list has already changed when told
    int rows_ = 0;
    bool changing_ = false;
    PlaylistSubscription subscription_;
};

}  // namespace wavelon
