/*
 * Composes a key in a fixed order: a transparent image, the key over all of it, then the symbol on
 * top.
 */
#include "resources/generator/Keys.h"

namespace wavelon::artgen {

QImage graphiteKeyImage(QSize size) {
    QImage image = blank(size.width(), size.height());
    key(image, image.rect(), graphiteKey());
    return image;
}

QRectF centredBox(QSize size, double width, double height, double dy) {
    // An 8 x 8 box on a 20 x 20 key with dy -0.5 starts at (6, 5.5).
    return QRectF((size.width() - width) / 2, (size.height() - height) / 2 + dy, width, height);
}

// The symbol is drawn where its own coordinates put it, so callers position it first, usually
// through centredBox().
QImage filledKey(QSize size, const QPainterPath& symbol, const QColor& color,
                 const KeyColors& colors) {
    QImage image = blank(size.width(), size.height());
    key(image, image.rect(), colors);
    fillGlyph(image, symbol, color);
    return image;
}

QImage strokedKey(QSize size, const QPainterPath& symbol, const QColor& color, double width,
                  const KeyColors& colors) {
    QImage image = blank(size.width(), size.height());
    key(image, image.rect(), colors);
    strokeGlyph(image, symbol, color, width);
    return image;
}

}  // namespace wavelon::artgen
