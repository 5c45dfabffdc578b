/*
 * Builds the entries of a file-type box and maps a chosen index back to its patterns, the second
 * entry being there only when further formats are decoded.
 */
#include "ui/common/FileTypes.h"

#include "platform/files/NamePattern.h"

#include <QComboBox>

#include <utility>

namespace wavelon {

QString fileTypeText(const QString& pattern) {
    return QStringLiteral("%1(%2)").arg(QStringLiteral("Wavelon 지원파일"), pattern);
}

std::optional<FileType> everyPlayedType(const std::vector<std::string>& decodedPatterns) {
    if (decodedPatterns.empty()) return std::nullopt;
    QString pattern = registrationPattern();
    for (const std::string& decoded : decodedPatterns)
        pattern += u';' + QString::fromStdString(decoded);
    return FileType{fileTypeText(pattern), pattern};
}

// Any index but 1, including the -1 of a box without a selection, falls back to the own type.
const FileType& FileTypeChoice::at(int index) const { return every && index == 1 ? *every : own; }

FileTypeChoice addFileTypes(QComboBox& box, const QString& ownItem, FileType own,
                            const std::vector<std::string>& decodedPatterns) {
    FileTypeChoice choice{std::move(own), everyPlayedType(decodedPatterns)};
    box.addItem(ownItem);
    // Added under the condition at() tests, so item 1 matches as long as the box was empty on
    // entry.
    if (choice.every) box.addItem(choice.every->text);
    return choice;
}

}  // namespace wavelon
