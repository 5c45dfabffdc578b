#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

class QComboBox;

namespace wavelon {

// A choice of a file browser's file-type box: the text it shows and the name patterns
// it sets on the file list.
struct FileType {
    QString text;
    QString pattern;
};

// Every type the player plays: the file registration window's eight patterns and then
// `decodedPatterns`, the further formats the engine decodes on this machine. None when
// it decodes none of them, so a box offers no second item that lists nothing more.
std::optional<FileType> everyPlayedType(const std::vector<std::string>& decodedPatterns);

// The file-type text of a pattern list, in the words of the registration window's type.
QString fileTypeText(const QString& pattern);

// The types a browser's file-type box offers: the window's own, then every type the
// player plays when the engine decodes more.
struct FileTypeChoice {
    FileType own;
    std::optional<FileType> every;

    // The type the box's item at `index` stands for.
    const FileType& at(int index) const;
};

// Fills `box` with the window's own type, shown as `ownItem`, and every played type after
// it. `own.text` is the tooltip of the own type, which may read otherwise than its item.
FileTypeChoice addFileTypes(QComboBox& box, const QString& ownItem, FileType own,
                            const std::vector<std::string>& decodedPatterns);

}  // namespace wavelon
