/*
 * Flattens the MIME types of the file type table into one list in table order, keeping only the
 * first of a type that repeats.
 */
#include "platform/mpris/PlayableTypes.h"

#include "engine/FileTypeTable.h"

namespace wavelon {

QStringList playableMimeTypes() {
    QStringList types;
    for (const FileTypeRow& row : kFileTypes) {
        for (std::string_view type : listParts(row.mimeTypes)) {
            const QString name =
                QString::fromUtf8(type.data(), static_cast<qsizetype>(type.size()));
            if (!types.contains(name)) types.append(name);
        }
    }
    return types;
}

}  // namespace wavelon
