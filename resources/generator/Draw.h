#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRect>

// Drawing primitives of the art generator: crisp fills for frames and keys, smooth
// paths for glyphs. Everything is drawn at the final pixel size.
namespace wavelon::artgen {

QColor mix(const QColor& a, const QColor& b, double t);

// A transparent ARGB image, or an opaque black RGB one.
QImage blank(int width, int height, bool alpha = true);

// Row by row from `top` to `bottom` colour inside `area`.
void verticalGradient(QImage& image, const QRect& area, const QColor& top, const QColor& bottom);

// Column by column across `area`, through `middle` at its centre.
void horizontalRamp(QImage& image, const QRect& area, const QColor& left, const QColor& middle,
                    const QColor& right);

void fill(QImage& image, const QRect& area, const QColor& color);
void dot(QImage& image, int x, int y, const QColor& color);

// Colours of a raised key: a light ring on top and left, a darker one on bottom and
// right, a highlight row inside the top edge and a vertical gradient face.
struct KeyColors {
    QColor ringLight;
    QColor ringDark;
    QColor highlight;
    QColor faceTop;
    QColor faceBottom;
};

// The graphite keys of the image buttons, and the small red and silver title keys.
KeyColors graphiteKey();
KeyColors silverKey();
KeyColors redKey();
// The play-mode and mute toggles: a light face, so that the black one-pixel border that
// marks them "on" stands out against it at a glance.
KeyColors toggleKey();

// The same key pushed in: rings swapped, face darker at the top.
KeyColors pressedKey(const KeyColors& colors);

// A key filling `area`, its corner pixels set to `corner` (transparent by default) so
// that it looks rounded.
void key(QImage& image, const QRect& area, const KeyColors& colors,
         const QColor& corner = Qt::transparent);

// Glyph colours shared by every control.
QColor glyphWhite();
QColor glyphMint();
QColor glyphAmber();
QColor glyphRose();
QColor glyphSky();
QColor glyphInk();
QColor glyphNavy();  // the light-faced toggles' accent

// Fills `path` smoothly, with a one-pixel drop shadow below it.
void fillGlyph(QImage& image, const QPainterPath& path, const QColor& color);

// Strokes `path` smoothly with round ends, with the same shadow.
void strokeGlyph(QImage& image, const QPainterPath& path, const QColor& color, double width);

// A recessed panel: dark inside, shadow on top and left, highlight on bottom and right.
void recessedPanel(QImage& image, const QRect& area, const QColor& top, const QColor& bottom,
                   const QColor& shadow, const QColor& highlight);

// The light title strip of the secondary windows (their captions are dark blue on it):
// a gloss row, a silver-blue gradient and a dark bottom line.
QImage titleStrip(int width, int height);

}  // namespace wavelon::artgen
