#pragma once

#include <QList>
#include <QRawFont>
#include <QString>

class QFont;
class QPainter;
class QPointF;

namespace wavelon {

// The glyphs of a text that only rotates (the scrolling title), shaped once: each rotation
// is drawn from the same glyphs, shifted, instead of being shaped anew on every tick.
// That draws the same pixels only where shaping never looks at a neighbour, so a text is
// taken only when its shaped glyphs are one per UTF-16 unit, each the face's own glyph
// at the face's own advance (no ligature, kerned pair, mark or second face).
class RotatingGlyphs {
public:
    // Takes `text` as the current rotation; a text that is no rotation of the last one is
    // shaped anew with `font`, whose characters must all come from `face` and pass `takes`
    // (the caller's rules on direction and scripts).
    void show(const QString& text, const QFont& font, const QRawFont& face, bool (*takes)(QChar));
    // Whether the current text is drawn from the glyphs.
    bool usable() const { return usable_; }
    // How many characters from the current rotation's start reach `reach` pixels and one
    // more; all when the text is shorter.
    qsizetype headLength(qreal reach) const;
    // Draws the first `length` characters of the current rotation, the line's top left at
    // `topLeft`, as a left-aligned drawText of them does.
    void draw(QPainter& painter, const QPointF& topLeft, qsizetype length) const;
    void clear();

private:
    bool shape(const QFont& font, const QRawFont& face);

    QString doubled_;  // the text twice: every rotation is a part of it
    qsizetype size_ = 0;
    qsizetype offset_ = 0;
    QRawFont given_;         // the face the caller named
    QList<QRawFont> fonts_;  // the layout's instances of the face, which draw
    QList<qint8> fontOf_;    // which of them draws each glyph
    QList<quint32> glyphs_;  // of the doubled text
    QList<qreal> x_;         // where each of its glyphs starts; one more for its end
    qreal baseline_ = 0;
    bool usable_ = false;
};

}  // namespace wavelon
