#include "resources/ArtPaths.h"
#include "resources/generator/Draw.h"
#include "resources/generator/Glyphs.h"
#include "resources/generator/Keys.h"
#include "resources/generator/Pictures.h"

#include <QPainter>

namespace wavelon::artgen {
namespace {

// Back of the shutdown window: navy with a faint power symbol in its lower right.
QImage shutdownBackdrop() {
    QImage image = blank(219, 175, false);
    verticalGradient(image, image.rect(), QColor(0x12, 0x1c, 0x4e), QColor(0x03, 0x06, 0x22));
    strokeGlyph(image, glyph::power(QRectF(150, 100, 56, 56)), QColor(0x40, 0x52, 0x90, 70), 7);
    return image;
}

// The notice's badge: a red disc with the power symbol.
QImage powerBadge() {
    QImage image = blank(40, 32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient disc(0, 1, 0, 31);
    disc.setColorAt(0, QColor(0xf2, 0x6a, 0x5c));
    disc.setColorAt(1, QColor(0x9a, 0x1c, 0x22));
    painter.setPen(QPen(QColor(0x5a, 0x0c, 0x12), 1));
    painter.setBrush(disc);
    painter.drawEllipse(QRectF(5.5, 1.5, 29, 29));
    painter.end();
    strokeGlyph(image, glyph::power(QRectF(12.5, 7, 15, 16)), glyphWhite(), 2.4);
    return image;
}

// The link pointer: a white hand with a black outline, its fingertip at the hot spot.
QImage linkCursor() {
    QImage image = blank(32, 32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    const double tipX = art::frmaddinfo::LinkCursorHotX + 0.5;
    const double tipY = art::frmaddinfo::LinkCursorHotY;
    // the finger's middle lies at 0.39 of the hand's width
    painter.drawPath(glyph::hand(QRectF(tipX - 0.39 * 17, tipY, 17, 22)));
    return image;
}

}  // namespace

std::vector<Picture> toolWindowPictures() {
    return {
        {art::down::ImgExit,
         strokedKey({13, 12}, glyph::cross(QRectF(4, 3.5, 5, 5)), glyphWhite(), 1.4, redKey())},
        {art::down::Image1, titleStrip(220, 17)},
        {art::down::ImgBatang, shutdownBackdrop()},
        {art::tmrdown::Image2, powerBadge()},
        {art::frmaddinfo::LinkCursor, linkCursor()},
    };
}

}  // namespace wavelon::artgen
