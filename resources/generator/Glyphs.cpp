/*
 * Builds each symbol as QPainterPath geometry only; painting, colour and line width are left to
 * the caller. Filled shapes are closed outlines, assembled from box fractions through at() and
 * polygon() or from rectangles, and merged or cut with path operations where parts meet. Stroked
 * shapes are bare centre lines, so half the pen width falls outside the box. The shuffle, loop and
 * sequence tracks leave room at their ends for an arrowHead(), which is a separate filled path
 * because a track is stroked.
 */
#include "resources/generator/Glyphs.h"

#include <QLineF>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace wavelon::artgen::glyph {
namespace {

// A point at fractions (fx, fy) of the box.
QPointF at(const QRectF& box, double fx, double fy) {
    // Fractions are not clamped, so a point may lie outside the box; hand() uses this for a
    // control point. Y grows downwards, so fy 0 is the top edge.
    return {box.left() + box.width() * fx, box.top() + box.height() * fy};
}

QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    // addPolygon() leaves the outline open unless its last point repeats the first, so the closing
    // edge is added here.
    path.closeSubpath();
    return path;
}

QPainterPath triangleRight(const QRectF& box) {
    return polygon({box.topLeft(), {box.right(), box.center().y()}, box.bottomLeft()});
}

QPainterPath triangleLeft(const QRectF& box) {
    return polygon({box.topRight(), {box.left(), box.center().y()}, box.bottomRight()});
}

}  // namespace

// The shift moves the whole triangle, so its tip passes the right edge of the box: by 0.64 pixels
// for a box 8 wide.
QPainterPath play(const QRectF& box) {
    // a triangle looks off-centre when its box is centred: nudge it right
    return triangleRight(box.translated(box.width() * 0.08, 0));
}

QPainterPath pause(const QRectF& box) {
    QPainterPath path;
    const double bar = box.width() * 0.36;
    path.addRect(QRectF(box.left(), box.top(), bar, box.height()));
    path.addRect(QRectF(box.right() - bar, box.top(), bar, box.height()));
    return path;
}

QPainterPath stop(const QRectF& box) {
    QPainterPath path;
    path.addRect(box);
    return path;
}

// The bar keeps at least 1.5 pixels so that it stays visible on small keys, and the two triangles
// share what is left. A box 10 wide gives a bar of 1.6 and triangles of 4.2 each. A box narrower
// than 1.5 would make the triangle width negative.
QPainterPath previous(const QRectF& box) {
    const double bar = std::max(1.5, box.width() * 0.16);
    const double half = (box.width() - bar) / 2;
    QPainterPath path;
    path.addRect(QRectF(box.left(), box.top(), bar, box.height()));
    path.addPath(triangleLeft(QRectF(box.left() + bar, box.top(), half, box.height())));
    path.addPath(triangleLeft(QRectF(box.left() + bar + half, box.top(), half, box.height())));
    return path.simplified();
}

QPainterPath next(const QRectF& box) {
    const double bar = std::max(1.5, box.width() * 0.16);
    const double half = (box.width() - bar) / 2;
    QPainterPath path;
    path.addPath(triangleRight(QRectF(box.left(), box.top(), half, box.height())));
    path.addPath(triangleRight(QRectF(box.left() + half, box.top(), half, box.height())));
    path.addRect(QRectF(box.right() - bar, box.top(), bar, box.height()));
    return path.simplified();
}

QPainterPath folder(const QRectF& box) {
    // the tab on the back, then the body in front of it
    QPainterPath path = polygon({at(box, 0, 0.08), at(box, 0.38, 0.08), at(box, 0.48, 0.24),
                                 at(box, 1, 0.24), at(box, 1, 1), at(box, 0, 1)});
    return path;
}

// The cone ends at 0.68 of the width; the rest of the box stays empty, which matters when placing
// sound waves beside it.
QPainterPath speaker(const QRectF& box) {
    return polygon({at(box, 0, 0.32), at(box, 0.3, 0.32), at(box, 0.68, 0), at(box, 0.68, 1),
                    at(box, 0.3, 0.68), at(box, 0, 0.68)});
}

QPainterPath note(const QRectF& box) {
    QPainterPath path;
    const double headW = box.width() * 0.56;
    const double headH = box.height() * 0.34;
    const QRectF head(box.left(), box.bottom() - headH, headW, headH);
    path.addEllipse(head);
    const double stemW = std::max(1.4, box.width() * 0.16);
    // The stem's right edge is flush with the head's, and the stem runs down to the head's centre
    // line, so the two overlap without a notch.
    const double stemX = head.right() - stemW;
    path.addRect(QRectF(stemX, box.top(), stemW, box.height() - headH / 2));
    path.addPath(polygon({{stemX, box.top()},
                          at(box, 1, 0.3),
                          at(box, 1, 0.5),
                          {stemX + stemW, box.top() + box.height() * 0.26}}));
    // Head, stem and flag overlap, and a path fills by the odd-even rule by default, which would
    // leave holes there. simplified() merges them into one outline.
    return path.simplified();
}

QPainterPath disk(const QRectF& box) {
    QPainterPath outline = polygon(
        {box.topLeft(), at(box, 0.82, 0), at(box, 1, 0.18), box.bottomRight(), box.bottomLeft()});
    QPainterPath holes;
    holes.addRect(QRectF(at(box, 0.24, 0), at(box, 0.7, 0.34)));      // shutter
    holes.addRect(QRectF(at(box, 0.18, 0.52), at(box, 0.82, 0.86)));  // label
    // The shutter touches the top edge and so becomes an open notch, while the label lies wholly
    // inside and becomes a hole.
    return outline.subtracted(holes);
}

QPainterPath bin(const QRectF& box) {
    QPainterPath path;
    path.addRect(QRectF(at(box, 0.36, 0), at(box, 0.64, 0.12)));  // handle
    path.addRect(QRectF(at(box, 0, 0.1), at(box, 1, 0.24)));      // lid
    QPainterPath body =
        polygon({at(box, 0.1, 0.3), at(box, 0.9, 0.3), at(box, 0.8, 1), at(box, 0.2, 1)});
    QPainterPath gaps;
    // The slots end at 0.42 and 0.88 of the height, inside the body's 0.3 to 1, so they stay
    // closed holes rather than cutting it into strips.
    for (double fx : {0.34, 0.6}) gaps.addRect(QRectF(at(box, fx, 0.42), at(box, fx + 0.08, 0.88)));
    path.addPath(body.subtracted(gaps));
    return path;
}

QPainterPath hand(const QRectF& box) {
    // one outline: the raised index finger, the knuckles of the three folded fingers,
    // the palm and the thumb on the left
    QPainterPath path;
    path.moveTo(at(box, 0.30, 0.05));
    // Both control points are at height 0 and the ends at 0.05, so the fingertip peaks at about
    // (0.39, 0.0125) of the box.
    path.cubicTo(at(box, 0.30, 0.0), at(box, 0.48, 0.0), at(box, 0.48, 0.05));
    path.lineTo(at(box, 0.48, 0.36));
    path.cubicTo(at(box, 0.50, 0.31), at(box, 0.64, 0.31), at(box, 0.66, 0.38));
    path.cubicTo(at(box, 0.68, 0.34), at(box, 0.82, 0.34), at(box, 0.84, 0.42));
    path.cubicTo(at(box, 0.86, 0.38), at(box, 1.0, 0.39), at(box, 1.0, 0.48));
    path.lineTo(at(box, 1.0, 0.70));
    path.cubicTo(at(box, 1.0, 0.84), at(box, 0.92, 0.92), at(box, 0.88, 1.0));
    path.lineTo(at(box, 0.36, 1.0));
    path.cubicTo(at(box, 0.30, 0.9), at(box, 0.10, 0.72), at(box, 0.02, 0.60));
    // The control point at -0.03 is outside the box, but the curve itself only comes to within
    // about 0.006 of the left edge.
    path.cubicTo(at(box, -0.03, 0.52), at(box, 0.06, 0.44), at(box, 0.14, 0.50));
    path.lineTo(at(box, 0.30, 0.62));
    // The closing edge runs from the thumb's root at (0.30, 0.62) straight up to the start and
    // forms the left side of the index finger.
    path.closeSubpath();
    return path;
}

QPainterPath cross(const QRectF& box) {
    QPainterPath path;
    path.moveTo(box.topLeft());
    path.lineTo(box.bottomRight());
    path.moveTo(box.topRight());
    path.lineTo(box.bottomLeft());
    return path;
}

QPainterPath plus(const QRectF& box) {
    QPainterPath path;
    path.moveTo(at(box, 0.5, 0));
    path.lineTo(at(box, 0.5, 1));
    path.moveTo(at(box, 0, 0.5));
    path.lineTo(at(box, 1, 0.5));
    return path;
}

QPainterPath minus(const QRectF& box) {
    QPainterPath path;
    path.moveTo(at(box, 0, 0.5));
    path.lineTo(at(box, 1, 0.5));
    return path;
}

QPainterPath chevronsDown(const QRectF& box, int count) {
    QPainterPath path;
    // All chevrons together are spread over 45% of the height, and each is as deep as the rest, so
    // the last tip lands on the bottom edge. Two in a box 7 high give a step of 3.15 and a depth
    // of 3.85. A single one takes the full height, and the test also avoids dividing by zero.
    const double step = count > 1 ? box.height() * 0.45 / (count - 1) : 0;
    const double depth = box.height() - step * (count - 1);
    for (int i = 0; i < count; ++i) {
        const double top = box.top() + step * i;
        path.moveTo(box.left(), top);
        path.lineTo(box.center().x(), top + depth);
        path.lineTo(box.right(), top);
    }
    return path;
}

QPainterPath listLines(const QRectF& box, int lines) {
    QPainterPath path;
    for (int i = 0; i < lines; ++i) {
        // The first and last lines lie on the box's top and bottom edges; a single line goes to
        // the middle, as lines - 1 would be zero.
        const double y = lines > 1 ? box.top() + box.height() * i / (lines - 1) : box.center().y();
        path.moveTo(box.left(), y);
        path.lineTo(box.right(), y);
    }
    return path;
}

QPainterPath shuffle(const QRectF& box) {
    QPainterPath path;
    path.moveTo(at(box, 0, 0.15));
    // Each control point next to an end shares that end's height, so the tracks enter and leave
    // horizontally and an arrow head pointing right continues them.
    path.cubicTo(at(box, 0.5, 0.15), at(box, 0.45, 0.85), at(box, 0.92, 0.85));
    path.moveTo(at(box, 0, 0.85));
    path.cubicTo(at(box, 0.5, 0.85), at(box, 0.45, 0.15), at(box, 0.92, 0.15));
    return path;
}

QPainterPath loop(const QRectF& box) {
    // a rounded rectangle, open at the top right where the arrow head sits
    QPainterPath path;
    const double r = box.height() / 2;
    path.moveTo(at(box, 0.62, 0));
    path.lineTo(box.left() + r, box.top());
    // Angles run counter-clockwise from three o'clock: this arc goes from the top through the left
    // to the bottom. It starts where the line above ended, otherwise arcTo() would add a joining
    // line.
    path.arcTo(QRectF(box.left(), box.top(), 2 * r, 2 * r), 90, 180);
    path.lineTo(box.right() - r, box.bottom());
    // From the bottom through the right, stopping at 60 degrees instead of 90. In a 13 x 7 box the
    // gap along the top runs from x 8.06, where the path starts, to 11.25.
    path.arcTo(QRectF(box.right() - 2 * r, box.top(), 2 * r, 2 * r), 270, 150);
    return path;
}

QPainterPath sequence(const QRectF& box) {
    QPainterPath path;
    path.moveTo(box.left(), box.center().y());
    // Stops 0.3 of the height before the right edge so that the line's end disappears under an
    // arrow head whose tip is on that edge. Only the line is built here; dots have to be added by
    // the caller.
    path.lineTo(box.right() - box.height() * 0.3, box.center().y());
    return path;
}

QPainterPath soundWaves(const QRectF& box) {
    QPainterPath path;
    for (double f : {0.5, 1.0}) {
        // Both ellipses are centred on the middle of the box's left edge, the point the sound
        // comes from, and reach half and all of the width to the right.
        const QRectF arc(box.left() - box.width() * f, box.center().y() - box.height() * f / 2,
                         2 * box.width() * f, box.height() * f);
        // Starts a new subpath at 50 degrees; without it arcTo() would join the two waves with a
        // line.
        path.arcMoveTo(arc, 50);
        path.arcTo(arc, 50, -100);
    }
    return path;
}

QPainterPath power(const QRectF& box) {
    QPainterPath path;
    const QRectF ring = box.adjusted(0, box.height() * 0.1, 0, 0);
    // open at the top, where the bar stands
    path.arcMoveTo(ring, 120);
    // 300 degrees from 120 ends at 60, leaving a 60-degree gap centred on the top.
    path.arcTo(ring, 120, 300);
    path.moveTo(at(box, 0.5, 0));
    path.lineTo(at(box, 0.5, 0.5));
    return path;
}

// Only the direction from `tip` to `from` counts, not the distance. The two rear corners lie
// `size` away from the tip, 40 degrees to either side of that direction, so size 3.2 gives a head
// about 2.45 long and 4.1 wide.
QPainterPath arrowHead(QPointF tip, QPointF from, double size) {
    const QLineF back(tip, from);
    const double angle = std::atan2(back.dy(), back.dx());
    const double spread = std::numbers::pi / 4.5;
    const QPointF a = tip + QPointF(std::cos(angle + spread), std::sin(angle + spread)) * size;
    const QPointF b = tip + QPointF(std::cos(angle - spread), std::sin(angle - spread)) * size;
    return polygon({tip, a, b});
}

}  // namespace wavelon::artgen::glyph
