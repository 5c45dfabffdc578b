#include "ui/common/FileTypes.h"

#include "platform/files/NamePattern.h"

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

}  // namespace wavelon
