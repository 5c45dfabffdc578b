/*
 * Builds the bitmaps and the window that the skin tests share, and forwards init, paint and down
 * to the skin functions with the fixture's own canvas, images and mouse state. The pattern makers
 * and the lookup functions must encode colours alike, because tests compare one with the other.
 */
#include "SkinFixture.h"

#include "platform/controls/Twips.h"
#include "skin/PaintSkin.h"

namespace wavelon::testing {
namespace {

QImage pattern(int width, int height, int blue) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x, y, blue));
    return image;
}

}  // namespace

QImage patternFrame() { return pattern(128, 128, 0x5a); }
QImage patternButtons() { return pattern(64, 64, 0xa5); }

QImage patternStrip(int rows) {
    QImage image(128, rows, QImage::Format_RGB32);
    // Every row gets the marker first, then row 0 is overwritten, so the marker remains only in
    // further rows.
    image.fill(unreadStripRow);
    // Doubling keeps red within a byte: 2 * 127 = 254.
    for (int x = 0; x < 128; ++x) image.setPixel(x, 0, qRgb(2 * x, 0x10, 0x33));
    return image;
}

QRgb frameAt(int x, int y) { return qRgb(x, y, 0x5a); }
QRgb buttonsAt(int x, int y) { return qRgb(x, y, 0xa5); }

SkinWindow::SkinWindow() : canvas(makeWindowCanvas(QSize(237, 156))) {
    window.resize(237, 156);
    // Places are in twips, 15 to a pixel: (75, 2040, 1065, 240) becomes (5, 136, 71, 16).
    const struct {
        QRect place;
        const char* caption;
    } buttons[] = {{twipsRect(75, 2040, 1065, 240), "Skin 1"},
                   {twipsRect(1230, 2040, 1065, 240), "Skin 2"},
                   {twipsRect(960, 3480, 1260, 375), "Disable"},
                   {twipsRect(2400, 2040, 1065, 240), "Skin 3"}};
    for (int index = 0; index < 4; ++index) {
        auto* button = new QPushButton(QString::fromLatin1(buttons[index].caption), &window);
        // All four share one name, so the index property tells them apart.
        button->setObjectName(QStringLiteral("Command1"));
        button->setProperty("index", index);
        button->setGeometry(buttons[index].place);
        Command1[static_cast<size_t>(index)] = button;
    }
}

void SkinWindow::init() { InitSkinButtons(window, canvas, state); }

void SkinWindow::paint() { PaintSkin(window, canvas, picWin, picBut, picBack, picBuff); }

void SkinWindow::down(float x, float y) {
    SkinButtonDown(window, canvas, picBut, picWin, x, y, state);
}

}  // namespace wavelon::testing
