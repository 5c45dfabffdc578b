/*
 * Keeps the image a window is painted into, together with the font and colour used to print on it,
 * and offers clipped copying and text output. The image outlives single paint steps, so later
 * calls draw over what is already there.
 */
#include "skin/WindowCanvas.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cstring>

namespace wavelon {
namespace {

// 96 dots per inch, the density at which 15 twips are one pixel; Qt turns the
// print font's point size into pixels with it.
constexpr int dotsPerMeter = 3780;

// A new QImage holds undefined pixels, hence the fill.
QImage blankImage(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::black);
    return image;
}

}  // namespace

WindowCanvas makeWindowCanvas(QSize size) {
    return WindowCanvas{blankImage(size), QGuiApplication::font(),
                        QGuiApplication::palette().color(QPalette::ButtonText)};
}

// A canvas that already fits keeps its pixels; otherwise it is replaced by a black image and the
// old content is lost, so the caller has to paint everything again.
void fitCanvas(WindowCanvas& canvas, QSize size) {
    const QImage& image = canvas.image;
    if (image.size() == size && image.format() == QImage::Format_RGB32 &&
        image.dotsPerMeterX() == dotsPerMeter && image.dotsPerMeterY() == dotsPerMeter)
        return;
    canvas.image = blankImage(size);
}

void copyPixels(QImage& target, QPoint to, const QImage& source, const QRect& from) {
    QRect src = from.intersected(source.rect());
    // When the source rectangle loses columns or rows on its left or top, the destination shifts
    // by as much, so the remaining pixels land where they would have.
    QPoint dst = to + (src.topLeft() - from.topLeft());
    // clip against the target, moving the source rectangle along
    const QRect placed = QRect(dst, src.size()).intersected(target.rect());
    // Also ends the call for an empty source or a rectangle wholly outside it.
    if (placed.isEmpty()) return;
    // An 11 x 11 piece sent to x = -3 keeps 8 columns, read from the fourth source column on and
    // placed at x = 0.
    src = QRect(src.topLeft() + (placed.topLeft() - dst), placed.size());
    dst = placed.topLeft();

    const bool sameLayout =
        target.format() == QImage::Format_RGB32 && source.format() == QImage::Format_RGB32;
    for (int row = 0; row < src.height(); ++row) {
        if (sameLayout) {
            const auto* from32 =
                reinterpret_cast<const QRgb*>(source.constScanLine(src.y() + row)) + src.x();
            auto* to32 = reinterpret_cast<QRgb*>(target.scanLine(dst.y() + row)) + dst.x();
            std::memcpy(to32, from32, sizeof(QRgb) * static_cast<size_t>(src.width()));
        } else {
            // Other formats go through QRgb values pixel by pixel, which is slower but converts
            // between them.
            for (int col = 0; col < src.width(); ++col)
                target.setPixel(dst.x() + col, dst.y() + row,
                                source.pixel(src.x() + col, src.y() + row));
        }
    }
}

void printText(WindowCanvas& canvas, QPoint cellTopLeft, const QString& text) {
    QPainter painter(&canvas.image);
    painter.setFont(canvas.font);
    painter.setPen(canvas.foreColor);
    painter.setBackgroundMode(Qt::TransparentMode);
    // drawText takes the baseline, so the ascent is added to the cell's top: top 1 and ascent 12
    // give a baseline at 13.
    const int ascent = painter.fontMetrics().ascent();
    painter.drawText(QPoint(cellTopLeft.x(), cellTopLeft.y() + ascent), text);
}

}  // namespace wavelon
