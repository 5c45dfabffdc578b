/*
 * Draws the pictures of the list and directory windows and returns them paired with their resource
 * paths. Small helpers each make one kind of key or tray from a size, mostly by fitting a glyph
 * into a centredBox() and handing it to filledKey() or strokedKey(). The table at the end picks
 * the sizes, and the directory background reuses tray() by copying its pixels in.
 */
#include "resources/ArtPaths.h"
#include "resources/generator/Draw.h"
#include "resources/generator/Glyphs.h"
#include "resources/generator/Keys.h"
#include "resources/generator/Pictures.h"

namespace wavelon::artgen {
namespace {

// Dark trays that the small buttons stand on, over the windows' navy backs.
QImage tray(QSize size) {
    QImage image = blank(size.width(), size.height(), false);
    recessedPanel(image, image.rect(), QColor(0x08, 0x0c, 0x2c), QColor(0x16, 0x1e, 0x4a),
                  QColor(0x02, 0x03, 0x10), QColor(0x6a, 0x7c, 0xb8));
    return image;
}

// The light plate behind the black "연주 목록" heading.
QImage headingPlate(QSize size) {
    QImage image = blank(size.width(), size.height());
    key(image, image.rect(), silverKey());
    return image;
}

// Two chevrons get a taller box so that each stays about as deep as a single one: 3.85 of the 7
// pixels against 4.
QImage addKey(QSize size, int chevrons) {
    return strokedKey(size,
                      glyph::chevronsDown(centredBox(size, 9, chevrons > 1 ? 7 : 4), chevrons),
                      glyphMint(), 1.5);
}

// The round pen ends add 0.8 on every side, so the cross measures about 7.6 pixels, not 6.
QImage deleteOneKey(QSize size) {
    return strokedKey(size, glyph::cross(centredBox(size, 6, 6)), glyphRose(), 1.6);
}

QImage deleteAllKey(QSize size) {
    return filledKey(size, glyph::bin(centredBox(size, 9, 11)), glyphRose());
}

QImage folderKey(QSize size, double width, double height) {
    return filledKey(size, glyph::folder(centredBox(size, width, height)), glyphAmber());
}

QImage saveKey(QSize size) {
    return filledKey(size, glyph::disk(centredBox(size, 9, 9)), glyphSky());
}

QImage addFolderKey() {
    const QSize size{41, 25};
    QImage image = folderKey(size, 16, 12);
    // The folder covers (12.5, 6) to (28.5, 18), so the plus straddles its bottom right corner. It
    // must be drawn after the folder to stay on top.
    strokeGlyph(image, glyph::plus(QRectF(25.5, 13.5, 6, 6)), glyphMint(), 1.8);
    return image;
}

// Back of the directory add window: navy, lighter at the top, with a recessed tray
// behind its two buttons at the bottom right.
QImage directoryBackground() {
    QImage image = blank(257, 248, false);
    verticalGradient(image, image.rect(), QColor(0x16, 0x22, 0x5a), QColor(0x04, 0x08, 0x2a));
    fill(image, QRect(0, 0, 257, 1), QColor(0x8a, 0x9c, 0xd0));
    fill(image, QRect(0, 0, 1, 248), QColor(0x8a, 0x9c, 0xd0));
    // The dark edges are drawn after the light ones and so win the two corners they share, top
    // right and bottom left.
    fill(image, QRect(0, 247, 257, 1), QColor(0x01, 0x02, 0x0c));
    fill(image, QRect(256, 0, 1, 248), QColor(0x01, 0x02, 0x0c));
    const QImage buttons = tray({90, 33});
    // The tray ends at column 253 and row 244, which leaves two pixels of background before the
    // dark edge lines. A larger tray or another offset must still fit the 257 x 248 image, since
    // setPixel() needs valid coordinates.
    for (int y = 0; y < buttons.height(); ++y)
        for (int x = 0; x < buttons.width(); ++x)
            image.setPixel(164 + x, 212 + y, buttons.pixel(x, y));
    return image;
}

}  // namespace

std::vector<Picture> listWindowPictures() {
    namespace fl = art::frmlist;
    namespace fd = art::frmdir;
    return {
        {fl::Image1, titleStrip(307, 17)},
        {fl::Image2, headingPlate({193, 17})},
        {fl::Image3, tray({85, 22})},
        {fl::Image4, tray({289, 22})},
        {fl::ImgAll, addKey({25, 15}, 2)},
        {fl::ImgOne, addKey({25, 15}, 1)},
        {fl::ImgAllDel, deleteAllKey({27, 19})},
        {fl::ImgOneDel, deleteOneKey({27, 19})},
        {fl::ImgAlbumOpen, folderKey({25, 17}, 11, 8)},
        {fl::ImgAlbumSave, saveKey({25, 17})},
        {art::frmlist2::Image1, titleStrip(237, 17)},
        {fd::Background, directoryBackground()},
        {fd::Image1, titleStrip(323, 17)},
        {fd::imgAll, addFolderKey()},
        {fd::imgExit,
         strokedKey({41, 25}, glyph::cross(centredBox({41, 25}, 8, 8)), glyphRose(), 2)},
    };
}

}  // namespace wavelon::artgen
