/*
 * Turns the play list's change notices into Qt row signals for the attached views. The play list
 * has already changed when a notice arrives, so rows_ holds the old count until it is updated
 * between the begin and end calls, and rowCount answers from it rather than from the play list.
 */
#include "ui/common/PlaylistModel.h"

#include "platform/files/FsPath.h"

namespace wavelon {

PlaylistModel::PlaylistModel(Playlist& playlist, Column column, QObject* parent)
    : QAbstractListModel(parent),
      playlist_(playlist),
      column_(column),
      rows_(playlist.count()),
      subscription_(playlist.subscribe(*this)) {}

int PlaylistModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

QVariant PlaylistModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return rowText(index.row());
}

QString PlaylistModel::rowText(int i) const {
    if (i < 0 || i >= rows_) return {};
    switch (column_) {
        case Column::FileName:
            return fspath::display(QByteArray::fromStdString(playlist_.fileName(i)));
        case Column::Directory:
            return fspath::display(QByteArray::fromStdString(playlist_.directory(i)));
        case Column::DisplayText:
            break;
    }
    return fspath::display(QByteArray::fromStdString(playlist_.displayText(i)));
}

void PlaylistModel::entryAppended(int index) {
    changing_ = true;
    beginInsertRows({}, index, index);
    // Appending to five entries announces row 5 while rows_ is still 5; it becomes 6 here, before
    // endInsertRows lets the views ask for the new row.
    rows_ = playlist_.count();
    endInsertRows();
    changing_ = false;
}

void PlaylistModel::entryRemoved(int index) {
    // Stays set until endRemoveRows returns, because a view may move its current row during either
    // call.
    changing_ = true;
    beginRemoveRows({}, index, index);
    rows_ = playlist_.count();
    endRemoveRows();
    changing_ = false;
}

void PlaylistModel::entriesCleared() { entriesReset(); }

void PlaylistModel::entriesReset() {
    changing_ = true;
    beginResetModel();
    rows_ = playlist_.count();
    endResetModel();
    changing_ = false;
}

void PlaylistModel::selectionChanged(PlaylistView view, int index) {
    emit selectionMoved(view, index);
}

}  // namespace wavelon
