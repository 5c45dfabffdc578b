/*
 * Draws the main window's transport keys, toggles, title keys and button tray, and returns them
 * paired with their resource paths. Simple keys are built directly in the table through
 * filledKey() and strokedKey(). Keys with several symbols or colours start from a blank key face
 * and add strokes and fills one after another, so later parts cover earlier ones. Their offsets
 * are tuned to the fixed key sizes and have to be checked again if a size changes.
 */
#include "resources/ArtPaths.h"
#include "resources/generator/Draw.h"
#include "resources/generator/Glyphs.h"
#include "resources/generator/Keys.h"
#include "resources/generator/Pictures.h"

namespace wavelon::artgen {
namespace {

using namespace art::frmreal;

constexpr QSize transport{20, 20};
constexpr QSize toggle{20, 15};

QImage toggleKeyImage() {
    QImage image = blank(toggle.width(), toggle.height());
    key(image, image.rect(), toggleKey());
    return image;
}

QImage shuffleKey() {
    QImage image = toggleKeyImage();
    const QRectF box = centredBox(toggle, 12, 7);
    // The box spans x 4 to 16 and the tracks end at 0.92 of it, x 15.04. The heads have their tips
    // at 17.5 and are about 2.45 long, so their bases meet the track ends.
    strokeGlyph(image, glyph::shuffle(box), glyphNavy(), 1.3);
    for (double y : {box.top(), box.bottom()})
        fillGlyph(image, glyph::arrowHead({box.right() + 1.5, y}, {box.right() - 2, y}, 3.2),
                  glyphNavy());
    return image;
}

QImage repeatKey() {
    QImage image = toggleKeyImage();
    const QRectF box = centredBox(toggle, 13, 7);
    strokeGlyph(image, glyph::loop(box), glyphNavy(), 1.3);
    // 0.62 is where glyph::loop() starts its path, so the two must change together. The tip lies
    // at x 13.06, inside the loop's gap, and the head points right and covers the track's start.
    const QPointF tip(box.left() + box.width() * 0.62 + 1.5, box.top());
    fillGlyph(image, glyph::arrowHead(tip, tip - QPointF(3, 0), 3.2), glyphNavy());
    // the "one" of repeat-one, inside the loop
    QPainterPath one;
    one.moveTo(box.center().x() - 1.2, box.center().y() - 1);
    one.lineTo(box.center().x(), box.center().y() - 2);
    one.lineTo(box.center().x(), box.center().y() + 2.2);
    strokeGlyph(image, one, glyphInk(), 1.1);
    return image;
}

QImage sequentialKey() {
    QImage image = toggleKeyImage();
    const QRectF box = centredBox(toggle, 13, 6);
    strokeGlyph(image, glyph::sequence(box), glyphNavy(), 1.3);
    fillGlyph(
        image,
        glyph::arrowHead({box.right(), box.center().y()}, {box.left(), box.center().y()}, 3.4),
        glyphNavy());
    QPainterPath dots;
    // The factor 0.8 keeps the dots to the left, clear of the arrow head: their centres are at
    // 0.12, 0.36 and 0.6 of the width.
    for (double x : {0.15, 0.45, 0.75})
        dots.addEllipse(QPointF(box.left() + box.width() * x * 0.8, box.center().y() - 2.6), 0.9,
                        0.9);
    fillGlyph(image, dots, glyphInk());
    return image;
}

QImage muteKey() {
    QImage image = toggleKeyImage();
    const QRectF box = centredBox(toggle, 12, 8);
    const QRectF cone(box.left(), box.top(), box.width() * 0.55, box.height());
    fillGlyph(image, glyph::speaker(cone), glyphInk());
    // The speaker shape fills only 0.68 of `cone`, up to about x 8.5, so waves centred one pixel
    // inside the cone box, at 9.6, still stand clear of it. They reach x 12.6 and 15.6.
    strokeGlyph(image, glyph::soundWaves(QRectF(cone.right() - 1, box.top(), 6, box.height())),
                glyphNavy(), 1.1);
    return image;
}

// The symbol comes in the key's own pixel coordinates, without the half-pixel lift of
// centredBox().
QImage titleKey(QSize size, const KeyColors& colors, const QPainterPath& symbol,
                const QColor& color) {
    return strokedKey(size, symbol, color, 1.4, colors);
}

QImage playListKey() {
    const QSize size{30, 19};
    QImage image = graphiteKeyImage(size);
    const QRectF box = centredBox(size, 18, 9);
    fillGlyph(image, glyph::play(QRectF(box.left(), box.top() - 0.5, 5, 6)), glyphMint());
    strokeGlyph(image, glyph::listLines(box.adjusted(8, 0, 0, 0), 3), glyphWhite(), 1.3);
    // minus() draws at the middle of its box, here y 13.5, level with the last of the three list
    // lines.
    strokeGlyph(image, glyph::minus(QRectF(box.left(), box.bottom() - 0.5, 5, 1)), glyphWhite(),
                1.3);
    return image;
}

QImage registrationKey() {
    const QSize size{18, 20};
    QImage image = graphiteKeyImage(size);
    // Moved up and to the left of centre to free the bottom right corner for the plus.
    fillGlyph(image, glyph::note(centredBox(size, 7, 11, -1.5).translated(-1.5, 0)), glyphWhite());
    strokeGlyph(image, glyph::plus(QRectF(10.5, 10.5, 4, 4)), glyphMint(), 1.3);
    return image;
}

// The recessed tray under the transport row; its left and right ends are rounded
// into the window's background by leaving their corners transparent.
QImage buttonTray() {
    QImage image = blank(225, 26);
    recessedPanel(image, image.rect(), QColor(0x10, 0x12, 0x1a, 210), QColor(0x22, 0x26, 0x32, 210),
                  QColor(0x05, 0x06, 0x0a, 230), QColor(0xff, 0xff, 0xff, 90));
    // Cleared last, because the panel covers the whole image. The points are the corners of 225 x
    // 26 and must follow any change of size.
    for (const QPoint& p : {QPoint(0, 0), QPoint(224, 0), QPoint(0, 25), QPoint(224, 25)})
        dot(image, p.x(), p.y(), Qt::transparent);
    return image;
}

}  // namespace

std::vector<Picture> mainWindowPictures() {
    // Shared by the previous and next keys so that the two mirror each other exactly.
    const QRectF symbol = centredBox(transport, 10, 10);
    return {
        {ImgB, filledKey(transport, glyph::previous(symbol), glyphWhite())},
        {ImgS, filledKey(transport, glyph::stop(centredBox(transport, 8, 8)), glyphRose())},
        {ImgPlay, filledKey(transport, glyph::play(centredBox(transport, 8, 10)), glyphMint())},
        {ImgPause, filledKey(transport, glyph::pause(centredBox(transport, 8, 10)), glyphAmber())},
        {ImgN, filledKey(transport, glyph::next(symbol), glyphWhite())},
        {ImgAOpen, filledKey({23, 20}, glyph::folder(centredBox({23, 20}, 13, 10)), glyphAmber())},
        {ImgList2, playListKey()},
        {ImgList, registrationKey()},
        {ImgRandom, shuffleKey()},
        {ImgRepeat, repeatKey()},
        {ImgIntro, sequentialKey()},
        {ImgMute, muteKey()},
        {ImgMin, titleKey({13, 11}, silverKey(), glyph::minus(QRectF(3.5, 5.5, 6, 1)), glyphInk())},
        {ImgExit, titleKey({12, 11}, redKey(), glyph::cross(QRectF(3.5, 3, 5, 5)), glyphWhite())},
        {Image4, buttonTray()},
    };
}

}  // namespace wavelon::artgen
