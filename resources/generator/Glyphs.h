#pragma once

#include <QPainterPath>
#include <QRectF>

// Symbol shapes, each fitted into the box it is given so that one shape serves keys of
// every size. Filled shapes are outlines to fill; stroked ones are centre lines.
namespace wavelon::artgen::glyph {

// Filled.
QPainterPath play(const QRectF& box);
QPainterPath pause(const QRectF& box);
QPainterPath stop(const QRectF& box);
QPainterPath previous(const QRectF& box);  // bar, then two triangles pointing left
QPainterPath next(const QRectF& box);      // two triangles pointing right, then a bar
QPainterPath folder(const QRectF& box);
QPainterPath speaker(const QRectF& box);
QPainterPath note(const QRectF& box);  // an eighth note
QPainterPath disk(const QRectF& box);  // a diskette, its label and shutter cut out
QPainterPath bin(const QRectF& box);   // a waste bin with its lid
QPainterPath hand(const QRectF& box);  // a pointing hand, fingertip at the top

// Stroked.
QPainterPath cross(const QRectF& box);
QPainterPath plus(const QRectF& box);
QPainterPath minus(const QRectF& box);
QPainterPath chevronsDown(const QRectF& box, int count);
QPainterPath listLines(const QRectF& box, int lines);
QPainterPath shuffle(const QRectF& box);   // two crossing tracks
QPainterPath loop(const QRectF& box);      // a closed track with a gap for the arrow
QPainterPath sequence(const QRectF& box);  // dots along a straight track
QPainterPath soundWaves(const QRectF& box);
QPainterPath power(const QRectF& box);  // the power symbol: an open ring and a bar

// Filled arrow heads that finish the stroked tracks.
QPainterPath arrowHead(QPointF tip, QPointF from, double size);

}  // namespace wavelon::artgen::glyph
