/*
 * Paints pictures on a QImage, pixel by pixel for surfaces and with an antialiased QPainter for
 * glyphs. Gradients, keys, panels and title strips are built on fill, which overwrites pixels
 * instead of blending them, so the order of steps decides which color shared edges and corners end
 * up with. The glyph functions lay down a shadow first and blend the symbol over it.
 */
#include "resources/generator/Draw.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace wavelon::artgen {

QColor mix(const QColor& a, const QColor& b, double t) {
    // Adding 0.5 makes the truncating cast round to nearest: 0 to 255 at t = 0.5 gives 128. t has
    // to stay within 0 to 1 to keep the channels in range.
    const auto lerp = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

QImage blank(int width, int height, bool alpha) {
    QImage image(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // A new QImage holds uninitialized pixels, so it is filled before anything is drawn.
    image.fill(alpha ? Qt::transparent : Qt::black);
    return image;
}

void verticalGradient(QImage& image, const QRect& area, const QColor& top, const QColor& bottom) {
    // Counting steps instead of rows lets the last row reach bottom exactly: five rows use t = 0,
    // 0.25, 0.5, 0.75 and 1. The minimum of 1 avoids dividing by zero for a single row, which gets
    // top.
    const int rows = std::max(area.height() - 1, 1);
    for (int y = area.top(); y <= area.bottom(); ++y)
        fill(image, QRect(area.left(), y, area.width(), 1),
             mix(top, bottom, double(y - area.top()) / rows));
}

void horizontalRamp(QImage& image, const QRect& area, const QColor& left, const QColor& middle,
                    const QColor& right) {
    const int columns = std::max(area.width() - 1, 1);
    for (int x = area.left(); x <= area.right(); ++x) {
        const double t = double(x - area.left()) / columns;
        // Each half is stretched to a full 0 to 1 blend: t = 0.25 lies midway between left and
        // middle, t = 0.75 midway between middle and right.
        const QColor c = t < 0.5 ? mix(left, middle, t * 2) : mix(middle, right, (t - 0.5) * 2);
        fill(image, QRect(x, area.top(), 1, area.height()), c);
    }
}

void fill(QImage& image, const QRect& area, const QColor& color) {
    // Areas may reach past the image; one wholly outside leaves an empty rectangle and the loops
    // do not run.
    const QRect clipped = area.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x) image.setPixelColor(x, y, color);
}

void dot(QImage& image, int x, int y, const QColor& color) {
    if (image.rect().contains(x, y)) image.setPixelColor(x, y, color);
}

KeyColors graphiteKey() {
    // The values are matched to the fields of KeyColors by position, here and in the other
    // palettes, so reordering the fields changes every key.
    return {QColor(0xc3, 0xcc, 0xdb), QColor(0x1c, 0x20, 0x2a), QColor(0x7a, 0x84, 0x98),
            QColor(0x5a, 0x64, 0x78), QColor(0x2a, 0x30, 0x3c)};
}

KeyColors silverKey() {
    return {QColor(0xff, 0xff, 0xff), QColor(0x5c, 0x64, 0x74), QColor(0xff, 0xff, 0xff),
            QColor(0xf0, 0xf2, 0xf7), QColor(0xb4, 0xbc, 0xca)};
}

KeyColors toggleKey() {
    return {QColor(0xf2, 0xf5, 0xfa), QColor(0x6a, 0x74, 0x88), QColor(0xe4, 0xe9, 0xf2),
            QColor(0xc6, 0xcf, 0xdd), QColor(0x9c, 0xa8, 0xbc)};
}

KeyColors redKey() {
    return {QColor(0xff, 0xb4, 0xb8), QColor(0x6a, 0x14, 0x1e), QColor(0xf6, 0x9a, 0xa0),
            QColor(0xea, 0x5a, 0x66), QColor(0xa8, 0x26, 0x34)};
}

KeyColors pressedKey(const KeyColors& colors) {
    // darker(115) divides the brightness by 1.15, so 230 becomes 200.
    return {colors.ringDark, colors.ringLight, colors.faceBottom.darker(115),
            colors.faceBottom.darker(115), colors.faceTop};
}

void key(QImage& image, const QRect& area, const KeyColors& c, const QColor& corner) {
    // The face leaves a one-pixel border on each side for the ring.
    const QRect face = area.adjusted(1, 1, -1, -1);
    verticalGradient(image, face, c.faceTop, c.faceBottom);
    // Replaces the top row of the gradient, so it must follow it.
    fill(image, QRect(face.left(), face.top(), face.width(), 1), c.highlight);
    fill(image, QRect(area.left(), area.top(), area.width(), 1), c.ringLight);
    fill(image, QRect(area.left(), area.top(), 1, area.height()), c.ringLight);
    fill(image, QRect(area.left(), area.bottom(), area.width(), 1), c.ringDark);
    fill(image, QRect(area.right(), area.top(), 1, area.height()), c.ringDark);
    // Comes last because the ring lines have already colored the four corner pixels.
    for (const QPoint& p : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()})
        dot(image, p.x(), p.y(), corner);
}

QColor glyphWhite() { return QColor(0xf4, 0xf7, 0xff); }
QColor glyphMint() { return QColor(0x8e, 0xf0, 0xb4); }
QColor glyphAmber() { return QColor(0xff, 0xcf, 0x6e); }
QColor glyphRose() { return QColor(0xff, 0x93, 0x93); }
QColor glyphSky() { return QColor(0x9c, 0xd2, 0xff); }
QColor glyphInk() { return QColor(0x22, 0x28, 0x34); }
QColor glyphNavy() { return QColor(0x1a, 0x4c, 0x8c); }

namespace {

// light glyphs cast a dark shadow, dark glyphs a light one (an engraved look)
QColor shadowOf(const QColor& color) {
    // Lightness runs from 0 to 255: glyphInk has 43 and gets the light shadow, glyphWhite has 249
    // and gets the dark one. Both shadows are translucent, so the surface shows through.
    return color.lightness() > 128 ? QColor(0x0c, 0x0f, 0x16, 200) : QColor(255, 255, 255, 150);
}

}  // namespace

void fillGlyph(QImage& image, const QPainterPath& path, const QColor& color) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadowOf(color));
    // The shadow lies one pixel lower and is drawn first, so the glyph covers all but its lower
    // edge.
    painter.drawPath(path.translated(0, 1));
    painter.setBrush(color);
    painter.drawPath(path);
}

void strokeGlyph(QImage& image, const QPainterPath& path, const QColor& color, double width) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // The shadow uses the same width and round ends as the stroke, so the two outlines match.
    painter.setPen(QPen(shadowOf(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path.translated(0, 1));
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
}

void recessedPanel(QImage& image, const QRect& area, const QColor& top, const QColor& bottom,
                   const QColor& shadow, const QColor& highlight) {
    verticalGradient(image, area, top, bottom);
    fill(image, QRect(area.left(), area.bottom(), area.width(), 1), highlight);
    fill(image, QRect(area.right(), area.top(), 1, area.height()), highlight);
    // Drawn after the highlight, so the top right and bottom left corners, where the lines meet,
    // take the shadow color.
    fill(image, QRect(area.left(), area.top(), area.width(), 1), shadow);
    fill(image, QRect(area.left(), area.top(), 1, area.height()), shadow);
}

QImage titleStrip(int width, int height) {
    QImage image = blank(width, height, false);
    // Rows 0 and height - 1 are left out because they get their own lines below; at height 17 the
    // gradient covers rows 1 to 15.
    verticalGradient(image, QRect(0, 1, width, height - 2), QColor(0xf2, 0xf6, 0xfd),
                     QColor(0xa9, 0xbc, 0xdc));
    fill(image, QRect(0, 0, width, 1), QColor(0xff, 0xff, 0xff));
    fill(image, QRect(0, height - 1, width, 1), QColor(0x1e, 0x2c, 0x52));
    // a row of grip dots at the right end says the strip can be taken hold of
    for (int x = width - 8; x > width - 40 && x > width / 2; x -= 4) {
        // Each grip is a dark pixel with a white one diagonally below it. A strip 307 wide gets
        // eight, from x = 299 down to 271; on narrow strips they stay in the right half.
        dot(image, x, height / 2 - 1, QColor(0x6c, 0x80, 0xa8));
        dot(image, x + 1, height / 2, QColor(0xff, 0xff, 0xff));
    }
    return image;
}

}  // namespace wavelon::artgen
