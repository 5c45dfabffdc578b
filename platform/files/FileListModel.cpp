/*
 * Keeps the names as a flat list for the view, swapping them inside a model reset so that no view
 * reads a half-changed list.
 */
#include "platform/files/FileListModel.h"

namespace wavelon {

void FileListModel::setNames(std::vector<ListedName> names) {
    beginResetModel();
    names_ = std::move(names);
    endResetModel();
}

int FileListModel::rowCount(const QModelIndex& parent) const {
    // Rows have no children, so a valid parent has none.
    return parent.isValid() ? 0 : int(names_.size());
}

QVariant FileListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= int(names_.size())) return {};
    return names_[size_t(index.row())].text;
}

}  // namespace wavelon
