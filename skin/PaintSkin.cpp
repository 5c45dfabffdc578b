/*
 * Composes the window's picture in layers, each copy overwriting what lies beneath, so the order
 * of the steps decides the result. The background goes down first, then borders, title strip,
 * corners and close glyph, and last the texts and button faces. The pieces go through copyPixels,
 * which clips at the image's edges.
 */
#include "skin/PaintSkin.h"

#include "skin/SkinButtonList.h"
#include "skin/SkinFace.h"
#include "skin/SkinLayout.h"
#include "skin/WindowCanvas.h"

#include <QPushButton>
#include <QWidget>

#include <algorithm>

namespace wavelon {
namespace {

// With both sides in RGB32, copyPixels can copy whole rows instead of converting pixel by pixel.
QImage rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// Row 0 of the strip, nearest neighbour: window column x takes the strip column under
// its centre. A missing strip leaves the buffer black.
void stretchStrip(const QImage& strip, QImage& buffer, int width) {
    buffer = QImage(std::max(width, 0), 1, QImage::Format_RGB32);
    buffer.fill(Qt::black);
    const int sourceWidth = std::min(skinlayout::stripWidth, strip.width());
    if (sourceWidth <= 0 || strip.height() <= skinlayout::stripRow || width <= 0) return;
    const auto* from = reinterpret_cast<const QRgb*>(strip.constScanLine(skinlayout::stripRow));
    auto* to = reinterpret_cast<QRgb*>(buffer.scanLine(0));
    // Taking the column's centre, (2x + 1) / 2, keeps the index below sourceWidth: at width 256
    // and 128 source columns, x = 0 reads 0 and x = 255 reads 511 * 128 / 512 = 127. The 64-bit
    // product avoids overflow.
    for (int x = 0; x < width; ++x)
        to[x] = from[static_cast<long long>(2 * x + 1) * sourceWidth / (2LL * width)];
}

}  // namespace

void PaintSkin(QWidget& window, WindowCanvas& canvas, const QImage& picWin, const QImage& picBut,
               const QImage& picBack, QImage& picBuff) {
    using namespace skinlayout;
    const int W = window.width();
    const int H = window.height();
    fitCanvas(canvas, window.size());
    QImage& image = canvas.image;
    const QImage frame = rgb32(picWin);
    const QImage buttons = rgb32(picBut);

    stretchStrip(rgb32(picBack), picBuff, W);  // steps 1 to 3

    // The loops run one step past the last row or column; that extra copy is clipped away.
    for (int y = 0; y <= H; ++y) copyPixels(image, {0, y}, picBuff, {0, 0, W, 1});
    for (int y = 0; y <= H; ++y) copyPixels(image, {W - borderWidth, y}, frame, rightBorderSample);
    for (int y = 0; y <= H; ++y) copyPixels(image, {0, y}, frame, leftBorderSample);
    for (int x = 0; x <= W; ++x) copyPixels(image, {x, H - borderWidth}, frame, bottomBorderSample);
    for (int x = 0; x <= W - borderWidth; ++x) copyPixels(image, {x, 0}, frame, titleFillColumn);
    copyPixels(image, {W - borderWidth, 0}, frame, topRightCorner);
    copyPixels(image, {0, 0}, frame, titleLeftEnd);
    copyPixels(image, {0, H - borderWidth}, frame, bottomLeftCorner);
    copyPixels(image, {W - borderWidth, H - borderWidth}, frame, bottomRightCorner);
    // This second copy covers columns W - 3 and W - 2, so it replaces the first column of the
    // corner drawn at W - 2.
    copyPixels(image, {W - topRightSecondFromRight, 0}, frame, topRightCorner);
    copyPixels(image, {W - closeGlyphFromRight, closeGlyphTop}, frame, closeGlyphNormal);

    // The font belongs to the canvas, so bold stays off for the button captions below and for
    // later prints with this canvas.
    canvas.font.setBold(false);
    printText(canvas, captionAt, skinCaption);

    for (QPushButton* button : skinButtons(window)) {
        const QRect place = button->geometry();
        button->setGeometry(place.x(), place.y(), place.width(), skinButtonHeight);
        button->hide();
        // Asking relative to the window leaves out the window's own enabled state: a disabled
        // window does not by itself grey its buttons.
        const int faceRow = button->isEnabledTo(&window) ? faceNormalRow : faceDisabledRow;
        drawSkinFace(image, buttons, faceRow, place.x(), place.y(), place.width());
        printText(canvas, place.topLeft() + buttonCaptionOffset, button->text());
    }

    window.update();
}

}  // namespace wavelon
