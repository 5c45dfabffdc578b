/*
 * Decodes a resource path strictly as PNG; a failed read yields a null QImage.
 */
#include "resources/ArtImage.h"

#include <QImageReader>
#include <QString>

namespace wavelon::art {

QImage image(const char* path) {
    QImageReader reader(QString::fromLatin1(path), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace wavelon::art
