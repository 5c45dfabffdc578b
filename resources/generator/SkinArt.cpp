#include "resources/ArtPaths.h"
#include "resources/generator/Draw.h"
#include "resources/generator/Glyphs.h"
#include "resources/generator/Pictures.h"
#include "skin/SkinLayout.h"

namespace wavelon::artgen {
namespace {

using namespace skinlayout;

// One design, three colour schemes: every colour of a skin follows from its hue, so
// the skins differ in colour only.
struct Scheme {
    int hue;

    QColor tone(int saturation, int value) const { return QColor::fromHsv(hue, saturation, value); }

    // Background ramp, dark enough for the window's white and yellow label texts.
    QColor rampEdge() const { return tone(190, 58); }
    QColor rampMiddle() const { return tone(150, 122); }

    // Border: a dark outer line and a lighter inner one.
    QColor borderOuter() const { return tone(150, 34); }
    QColor borderInner() const { return tone(80, 178); }

    // Title strip: light enough for the black caption.
    QColor titleGloss() const { return tone(8, 255); }
    QColor titleTop() const { return tone(28, 246); }
    QColor titleBottom() const { return tone(74, 196); }
    QColor titleSeparator() const { return tone(100, 150); }

    // Button faces, also under black captions.
    QColor faceRingDark() const { return tone(130, 60); }
    QColor faceRingLight() const { return tone(40, 236); }
    QColor faceTop() const { return tone(16, 252); }
    QColor faceBottom() const { return tone(60, 204); }
    QColor pressedTop() const { return tone(80, 170); }
    QColor pressedBottom() const { return tone(36, 226); }
};

// Skins 0, 1 and 2: ocean blue, sea green and plum (the start skin).
constexpr Scheme schemes[skinCount] = {{212}, {164}, {286}};

void ramp(QImage& image, const QRect& area, const Scheme& s) {
    horizontalRamp(image, area, s.rampEdge(), s.rampMiddle(), s.rampEdge());
}

// The title strip's vertical profile, rows 0 to 13.
QColor titleAt(int row, const Scheme& s) {
    if (row == 0) return s.borderOuter();
    if (row == 1) return s.titleGloss();
    if (row == titleHeight - 1) return s.titleSeparator();
    return mix(s.titleTop(), s.titleBottom(), double(row - 2) / (titleHeight - 4));
}

void titleStrip(QImage& image, int left, int width, const Scheme& s) {
    for (int row = 0; row < titleHeight; ++row)
        fill(image, QRect(left, row, width, 1), titleAt(row, s));
}

// The close key sits on the title strip from row closeGlyphTop down; its rounded
// corners take the strip's colour there.
void closeGlyph(QImage& image, QPoint at, bool pressed, const Scheme& s) {
    const QRect box(at, closeGlyphNormal.size());
    key(image, box, pressed ? pressedKey(redKey()) : redKey());
    for (const QPoint& p : {box.topLeft(), box.topRight()})
        dot(image, p.x(), p.y(), titleAt(closeGlyphTop, s));
    for (const QPoint& p : {box.bottomLeft(), box.bottomRight()})
        dot(image, p.x(), p.y(), titleAt(closeGlyphTop + box.height() - 1, s));
    const double shift = pressed ? 1 : 0;
    const QRectF cross = QRectF(box).adjusted(3.5, 3.5, -3.5, -3.5).translated(shift, shift);
    strokeGlyph(image, glyph::cross(cross), glyphWhite(), 1.5);
}

// The frame bitmap is drawn as a small window of its own, so that the pieces the
// painter samples are the edges of one picture.
QImage frame(const Scheme& s) {
    QImage image = blank(frameSize.width(), frameSize.height(), false);
    const int w = frameSize.width();
    const int h = frameSize.height();
    ramp(image, image.rect(), s);
    fill(image, QRect(0, 0, 1, h), s.borderOuter());
    fill(image, QRect(1, 0, 1, h), s.borderInner());
    fill(image, QRect(w - 1, 0, 1, h), s.borderOuter());
    fill(image, QRect(w - 2, 0, 1, h), s.borderInner());
    fill(image, QRect(0, h - 1, w, 1), s.borderOuter());
    fill(image, QRect(0, h - 2, w, 1), s.borderInner());
    dot(image, 0, h - 2, s.borderOuter());
    dot(image, w - 1, h - 2, s.borderOuter());
    // The strip ends at the outer column on the right. On the left the border runs on
    // through it, because the left end (0, 0, 2 x 14) holds the left border sample
    // (0, 2) too; the right border sample (126, 2) is below the strip's right corner.
    titleStrip(image, 0, w - 1, s);
    fill(image, QRect(0, 0, 1, titleHeight), s.borderOuter());
    fill(image, QRect(1, 1, 1, titleHeight - 2), s.borderInner());
    fill(image, QRect(w - 2, 2, 1, titleHeight - 2), s.borderInner());
    closeGlyph(image, closeGlyphNormal.topLeft(), false, s);
    closeGlyph(image, closeGlyphPressed.topLeft(), true, s);
    return image;
}

void face(QImage& image, int top, const QColor& ringLight, const QColor& ringDark,
          const QColor& faceTop, const QColor& faceBottom) {
    const QRect area(0, top, faceWidth, faceHeight);
    verticalGradient(image, area.adjusted(1, 1, -1, -1), faceTop, faceBottom);
    fill(image, QRect(area.left(), area.top(), area.width(), 1), ringLight);
    fill(image, QRect(area.left(), area.top(), 1, area.height()), ringLight);
    fill(image, QRect(area.left(), area.bottom(), area.width(), 1), ringDark);
    fill(image, QRect(area.right(), area.top(), 1, area.height()), ringDark);
}

QImage buttons(const Scheme& s) {
    QImage image = blank(buttonBitmapSize.width(), buttonBitmapSize.height(), false);
    image.fill(s.rampEdge());
    face(image, faceNormalRow, s.faceRingLight(), s.faceRingDark(), s.faceTop(), s.faceBottom());
    face(image, facePressedRow, s.faceRingDark(), s.faceRingLight(), s.pressedTop(),
         s.pressedBottom());
    // disabled: the same ring and face, washed out to grey
    const QColor grey = QColor::fromHsv(s.hue, 10, 200);
    face(image, faceDisabledRow, QColor::fromHsv(s.hue, 10, 225), QColor::fromHsv(s.hue, 20, 130),
         grey, grey.darker(108));
    return image;
}

QImage strip(const Scheme& s, int rows) {
    QImage image = blank(stripWidth, rows, false);
    ramp(image, QRect(0, 0, stripWidth, 1), s);
    // any further row is never read; give it a colour that shows if it were
    if (rows > 1) fill(image, QRect(0, 1, stripWidth, rows - 1), s.titleGloss());
    return image;
}

}  // namespace

std::vector<Picture> skinPictures() {
    std::vector<Picture> pictures;
    for (int i = 0; i < skinCount; ++i) {
        const Scheme& s = schemes[i];
        pictures.push_back({art::skin::picWin[i], frame(s)});
        pictures.push_back({art::skin::picBut[i], buttons(s)});
        pictures.push_back({art::skin::PicBack[i], strip(s, i == 2 ? 2 : 1)});
    }
    return pictures;
}

}  // namespace wavelon::artgen
