#pragma once

#include "engine/FileTypeTable.h"

#include <QString>
#include <QStringList>

namespace wavelon {

// The file registration window's eight patterns; dropped folders are read by them too.
inline QString registrationPattern() {
    return QString::fromStdString(patternsOf(FileTypeUse::Own));
}

// A file list pattern such as "*.mp*;*.wav": patterns separated by ";", "*" for any
// run of characters, "?" for one character, letter case ignored. A name matches when
// it matches any one pattern; an empty pattern list matches nothing.
class NamePattern {
public:
    explicit NamePattern(const QString& patterns = QStringLiteral("*"));

    bool matches(const QString& name) const;
    const QString& text() const { return text_; }

private:
    QString text_;
    QStringList folded_;
};

}  // namespace wavelon
