#pragma once

#include "platform/files/DirectoryReader.h"

#include <QAbstractListModel>

#include <vector>

namespace wavelon {

// The rows of a file list: names only, replaced all at once so that a view lays out a
// folder of thousands of files in one pass.
class FileListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setNames(std::vector<ListedName> names);
    const std::vector<ListedName>& names() const { return names_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<ListedName> names_;
};

}  // namespace wavelon
