#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace wavelon {

// One name in a directory, with its display text and the key it sorts by.
struct ListedName {
    QByteArray bytes;  // as the file system holds it
    QString text;      // for showing and pattern matching
    QString sortKey;   // text with letter case folded
};

// What one directory holds, by kind; symbolic links count as what they point to and
// dangling ones are left out. Each list is sorted without regard to case.
struct DirectoryContent {
    std::vector<ListedName> directories;
    std::vector<ListedName> files;  // regular files only
};

// Reads path in one pass; nullopt when it cannot be opened.
std::optional<DirectoryContent> readDirectory(const QByteArray& path);

// Sorts by sortKey, then by bytes so that names differing only in case keep one order.
void sortNames(std::vector<ListedName>& names);

ListedName listedName(const QByteArray& bytes);

}  // namespace wavelon
