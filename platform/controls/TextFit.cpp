#include "platform/controls/TextFit.h"

#include <QFontMetricsF>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace wavelon {
namespace {

// ink of `text` drawn on a line whose top left is the origin
QRectF inkOnLine(const QFont& font, const QString& text) {
    const QFontMetricsF metrics(font);
    QRectF ink = metrics.tightBoundingRect(text).translated(0, metrics.ascent());
    if (font.underline()) {
        const qreal underlineTop = metrics.ascent() + metrics.underlinePos();
        ink = ink.united(QRectF(0, underlineTop, metrics.horizontalAdvance(text),
                                std::max<qreal>(1, metrics.lineWidth())));
    }
    // glyphs are smoothed into the pixel around their outline: keep half a unit spare
    return ink.adjusted(-0.5, -0.5, 0.5, 0.5);
}

}  // namespace

FittedText fitText(const QFont& font, const QString& text, QSize box) {
    const int designSize = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    FittedText fitted{font};
    for (int size = designSize; size >= 1; --size) {
        fitted.font.setPixelSize(size);
        const QRectF ink = inkOnLine(fitted.font, text);
        fitted.leftShift = int(std::ceil(std::max<qreal>(0, -ink.left())));
        if (ink.top() >= 0 && ink.bottom() <= box.height() &&
            ink.right() + fitted.leftShift <= box.width())
            return fitted;
    }
    return fitted;
}

namespace {

// Whether the label may take `place` in its parent: inside the parent and over no other
// control it does not already lie on (the hidden ones, placed only when they show, aside).
bool isFree(const QLabel& label, const QRect& place) {
    const QWidget* parent = label.parentWidget();
    if (parent == nullptr) return true;
    if (!parent->rect().contains(place)) return false;
    for (const QObject* child : parent->children()) {
        const auto* other = qobject_cast<const QWidget*>(child);
        if (other == nullptr || other == &label || other->isWindow() || other->isHidden()) continue;
        if (other->geometry().intersects(place) && !other->geometry().intersects(label.geometry()))
            return false;
    }
    return true;
}

}  // namespace

void fitLabelText(QLabel& label, bool underlined) {
    QFont font = label.font();
    font.setUnderline(underlined);
    // the first line is the one that must fit; a line break after it adds no ink
    const QString line = label.text().section(u'\n', 0, 0);
    const int designSize = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    // the font keeps its size where the label can grow to its ink, downwards first and
    // then to the right; it shrinks, by the least, only where that would cover another control
    QRect place = label.geometry();
    FittedText fitted{font};
    for (int size = designSize; size >= 1; --size) {
        fitted.font.setPixelSize(size);
        const QRectF ink = inkOnLine(fitted.font, line);
        fitted.leftShift = int(std::ceil(std::max<qreal>(0, -ink.left())));
        if (ink.top() < 0) continue;
        QRect grown = label.geometry();
        grown.setHeight(std::max(grown.height(), int(std::ceil(ink.bottom()))));
        if (!isFree(label, grown)) continue;
        grown.setWidth(std::max(grown.width(), int(std::ceil(ink.right())) + fitted.leftShift));
        if (!isFree(label, grown)) continue;
        place = grown;
        break;
    }
    fitted.font.setUnderline(label.font().underline());
    label.setFont(fitted.font);
    label.setGeometry(place);
    // the fit measures from the top of the text
    label.setAlignment((label.alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
    label.setContentsMargins(fitted.leftShift, 0, 0, 0);
}

}  // namespace wavelon
