#include "ui/main/RotatingGlyphs.h"

#include <QFont>
#include <QGlyphRun>
#include <QPainter>
#include <QPointF>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace wavelon {

void RotatingGlyphs::show(const QString& text, const QFont& font, const QRawFont& face,
                          bool (*takes)(QChar)) {
    // a rotation has the characters of the text it came from
    if (text.size() == size_ && size_ > 0 && face == given_) {
        const qsizetype at = QStringView(doubled_).left(2 * size_ - 1).indexOf(text);
        if (at >= 0) {
            offset_ = at;
            return;
        }
    }
    doubled_ = text + text;
    size_ = text.size();
    offset_ = 0;
    given_ = face;
    usable_ = face.isValid() && std::all_of(text.begin(), text.end(), takes) && shape(font, face);
}

bool RotatingGlyphs::shape(const QFont& font, const QRawFont& face) {
    glyphs_ = face.glyphIndexesForString(doubled_);
    if (glyphs_.size() != doubled_.size()) return false;
    const QList<QPointF> advances = face.advancesForGlyphIndexes(glyphs_);
    if (advances.size() != glyphs_.size()) return false;
    x_.resize(glyphs_.size() + 1);
    x_[0] = 0;
    for (qsizetype i = 0; i < glyphs_.size(); ++i) {
        // a glyph of no width would stand where its neighbour does
        if (advances[i].x() <= 0) return false;
        x_[i + 1] = x_[i] + advances[i].x();
    }

    // the glyphs a fresh layout gives must be these, one per unit and where the face puts them
    QTextLayout layout(doubled_, font);
    QTextOption option(Qt::AlignLeft);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) return false;
    line.setLineWidth(x_.back() + 1000);
    layout.endLayout();
    // runs of one face come merged, so each glyph is found by where it stands; the face
    // may be loaded twice (for Latin and for Hangul), and each draws its own glyphs
    constexpr qreal exact = 1.0 / 128;
    fonts_.clear();
    fontOf_.fill(-1, glyphs_.size());
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont& runFont = run.rawFont();
        if (runFont.familyName() != face.familyName() || runFont.styleName() != face.styleName() ||
            runFont.pixelSize() != face.pixelSize())
            return false;
        qsizetype font = fonts_.indexOf(runFont);
        if (font < 0) {
            font = fonts_.size();
            fonts_.append(runFont);
        }
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            const auto at = std::lower_bound(x_.cbegin(), x_.cend() - 1, positions[i].x() - exact);
            const qsizetype j = at - x_.cbegin();
            if (at == x_.cend() - 1 || std::abs(*at - positions[i].x()) > exact ||
                fontOf_[j] >= 0 || indexes[i] != glyphs_[j] ||
                std::abs(positions[i].y() - positions[0].y()) > exact)
                return false;
            fontOf_[j] = static_cast<qint8>(font);
            baseline_ = positions[i].y();
        }
    }
    return fonts_.size() < 128 &&
           std::all_of(fontOf_.cbegin(), fontOf_.cend(), [](qint8 f) { return f >= 0; });
}

qsizetype RotatingGlyphs::headLength(qreal reach) const {
    for (qsizetype i = 0; i + 1 < size_; ++i)
        if (x_[offset_ + i + 1] - x_[offset_] > reach) return i + 1;
    return size_;
}

void RotatingGlyphs::draw(QPainter& painter, const QPointF& topLeft, qsizetype length) const {
    length = std::min(length, size_);
    const qreal start = x_[offset_];
    // glyphs of one font in a row are drawn together, in the order a layout draws them
    for (qsizetype from = 0; from < length;) {
        const qint8 font = fontOf_[offset_ + from];
        qsizetype to = from;
        while (to < length && fontOf_[offset_ + to] == font) ++to;
        QList<QPointF> positions(to - from);
        for (qsizetype i = from; i < to; ++i)
            positions[i - from] = QPointF(x_[offset_ + i] - start, baseline_);
        QGlyphRun run;
        run.setRawFont(fonts_[font]);
        run.setGlyphIndexes(glyphs_.mid(offset_ + from, to - from));
        run.setPositions(positions);
        painter.drawGlyphRun(topLeft, run);
        from = to;
    }
}

void RotatingGlyphs::clear() {
    doubled_.clear();
    size_ = 0;
    offset_ = 0;
    glyphs_.clear();
    x_.clear();
    fonts_.clear();
    fontOf_.clear();
    usable_ = false;
}

}  // namespace wavelon
