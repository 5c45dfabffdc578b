/*
 * Paints a 237 x 156 skinned window from bitmaps whose pixels encode their own coordinates, then
 * reads the canvas back to prove which source pixel landed where. SetUp runs init before paint,
 * and each test looks at one region: corners, title strip, borders, close glyph, stretched
 * background, button faces or caption. Where text covers the bitmaps, the tests leave out the
 * caption's cell or compare with text drawn separately. Some tests change a bitmap or a button and
 * paint again.
 */
#include "SkinFixture.h"

#include "skin/PaintSkin.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

namespace wavelon::testing {
namespace {

constexpr int W = 237;
constexpr int H = 156;

class PaintSkinTest : public ::testing::Test {
protected:
    void SetUp() override {
        skin.init();
        skin.paint();
    }

    // The caption's character cell, where the title strip's own pixels give way to text.
    QRect captionCell() const {
        // Init leaves the canvas font bold while the caption is printed in regular weight, so the
        // cell has to be measured with a regular copy.
        QFont regular = skin.canvas.font;
        regular.setBold(false);
        const QFontMetrics metrics(regular);
        return QRect(5, 1, metrics.horizontalAdvance(skinCaption) + 2, metrics.height());
    }

    SkinWindow skin;
};

TEST_F(PaintSkinTest, CornersComeFromTheFrameCorners) {
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
            // The last two columns and rows of the 128 x 128 frame go to the last two of the
            // window: 126 + dx lands on 235 + dx, and 126 + dy on 154 + dy.
            EXPECT_EQ(skin.pixel(235 + dx, 154 + dy), frameAt(126 + dx, 126 + dy));
            EXPECT_EQ(skin.pixel(dx, 154 + dy), frameAt(dx, 126 + dy));
            EXPECT_EQ(skin.pixel(dx, dy), frameAt(dx, dy));
        }
}

TEST_F(PaintSkinTest, TopRightEndOfTheTitleStrip) {
    EXPECT_EQ(skin.pixel(236, 5), frameAt(127, 2));
    // Below the corner only column 236 carries the right edge in the title rows. Column 235 still
    // shows the fill column 3, unlike further down, where the border is two pixels wide.
    EXPECT_EQ(skin.pixel(235, 5), frameAt(3, 5));
    // the corner twice, the second time one pixel further left
    EXPECT_EQ(skin.pixel(234, 0), frameAt(126, 0));
    EXPECT_EQ(skin.pixel(235, 0), frameAt(127, 0));
    EXPECT_EQ(skin.pixel(236, 0), frameAt(127, 0));
    EXPECT_EQ(skin.pixel(234, 1), frameAt(126, 1));
    for (int y = 2; y <= 13; ++y) EXPECT_EQ(skin.pixel(236, y), frameAt(127, 2)) << y;
}

TEST_F(PaintSkinTest, BordersRepeatTheirSamples) {
    // Rows 14 to 153 lie between the title strip and the two bottom border rows.
    for (int y = 14; y < 154; ++y) {
        EXPECT_EQ(skin.pixel(0, y), frameAt(0, 2)) << y;
        EXPECT_EQ(skin.pixel(1, y), frameAt(1, 2)) << y;
        EXPECT_EQ(skin.pixel(235, y), frameAt(126, 2)) << y;
        EXPECT_EQ(skin.pixel(236, y), frameAt(127, 2)) << y;
    }
    for (int x = 2; x < 235; ++x) {
        EXPECT_EQ(skin.pixel(x, 154), frameAt(2, 126)) << x;
        EXPECT_EQ(skin.pixel(x, 155), frameAt(2, 127)) << x;
    }
}

TEST_F(PaintSkinTest, TitleStripIsTheFillColumnOutsideCaptionAndCloseGlyph) {
    const QRect caption = captionCell();
    for (int y = 0; y <= 13; ++y)
        for (int x = 2; x <= 233; ++x) {
            // The close glyph covers 11 x 11 pixels from x = 237 - 15 = 222 and y = 2, so its last
            // column is 232 and its last row 12.
            if (caption.contains(x, y) || (x >= 222 && x <= 232 && y >= 2 && y <= 12)) continue;
            ASSERT_EQ(skin.pixel(x, y), frameAt(3, y)) << x << "," << y;
        }
    for (int y = 0; y <= 13; ++y) {
        EXPECT_EQ(skin.pixel(0, y), frameAt(0, y)) << y;
        EXPECT_EQ(skin.pixel(1, y), frameAt(1, y)) << y;
    }
}

TEST_F(PaintSkinTest, CloseGlyphAtWidthLess15) {
    for (int dy = 0; dy < 11; ++dy)
        for (int dx = 0; dx < 11; ++dx)
            ASSERT_EQ(skin.pixel(222 + dx, 2 + dy), frameAt(4 + dx, 32 + dy)) << dx << "," << dy;
}

// Stretching 128 columns to 237 keeps their order, starts and ends with the strip's
// ends and drops none of them.
TEST_F(PaintSkinTest, StripIsStretchedAcrossTheWidthInOrder) {
    ASSERT_EQ(skin.picBuff.size(), QSize(W, 1));
    int previous = -1;
    std::vector<bool> seen(128, false);
    for (int x = 0; x < W; ++x) {
        const QRgb colour = skin.picBuff.pixel(x, 0);
        ASSERT_EQ(qGreen(colour), 0x10);
        // The strip stores 2 * column in red, so halving red gives the source column back. The
        // green check before it shows that the pixel is from row 0.
        const int column = qRed(colour) / 2;
        ASSERT_GE(column, previous) << x;
        previous = column;
        seen[static_cast<size_t>(column)] = true;
    }
    EXPECT_EQ(qRed(skin.picBuff.pixel(0, 0)) / 2, 0);
    EXPECT_EQ(qRed(skin.picBuff.pixel(W - 1, 0)) / 2, 127);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), false), 0);
}

TEST_F(PaintSkinTest, BackgroundRepeatsTheStretchedStripOnEveryRow) {
    const QRect caption = captionCell();
    for (int y = 14; y < 154; ++y)
        for (int x = 2; x < 235; ++x) {
            // The caption's cell can reach below row 13 if the font is tall, so it is excluded
            // here too. Rows 136 to 151 hold the button faces.
            if (caption.contains(x, y) || (y >= 136 && y <= 151)) continue;
            ASSERT_EQ(skin.pixel(x, y), skin.picBuff.pixel(x, 0)) << x << "," << y;
        }
    // between the skin buttons of the bottom row
    for (int y = 136; y <= 151; ++y)
        for (int x : {77, 80, 154, 158}) ASSERT_EQ(skin.pixel(x, y), skin.picBuff.pixel(x, 0));
}

TEST_F(PaintSkinTest, SecondRowOfATwoRowStripIsNeverShown) {
    // The second row holds only the marker colour, so one marker pixel in the window would betray
    // a read from it.
    skin.picBack = patternStrip(2);
    skin.paint();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) ASSERT_NE(skin.pixel(x, y), unreadStripRow) << x << "," << y;
}

TEST_F(PaintSkinTest, PaintingTwiceGivesTheSameImage) {
    const QImage first = skin.canvas.image.copy();
    skin.paint();
    EXPECT_EQ(skin.canvas.image, first);
}

// Faces: the caps come from columns 0-2 and 45-47, the fill column 4 runs on to the
// right cap's first column. The caption starts at L + 3, so caps and the face's top row
// show the bitmap's pixels untouched.
void expectFace(const SkinWindow& skin, const QRect& place, int faceRow) {
    const int L = place.left();
    const int T = place.top();
    const int Wd = place.width();
    for (int r = 0; r < 16; ++r) {
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(skin.pixel(L + c, T + r), buttonsAt(c, faceRow + r)) << c << "," << r;
        // The fill reaches one column into the right cap. For a face at 5 that is 71 wide, column
        // 73 shows source column 4 and not 45, and columns 74 and 75 show 46 and 47.
        EXPECT_EQ(skin.pixel(L + Wd - 3, T + r), buttonsAt(4, faceRow + r)) << r;
        EXPECT_EQ(skin.pixel(L + Wd - 2, T + r), buttonsAt(46, faceRow + r)) << r;
        EXPECT_EQ(skin.pixel(L + Wd - 1, T + r), buttonsAt(47, faceRow + r)) << r;
    }
    for (int x = L + 3; x <= L + Wd - 3; ++x) EXPECT_EQ(skin.pixel(x, T), buttonsAt(4, faceRow));
    EXPECT_EQ(skin.pixel(L + Wd, T), skin.picBuff.pixel(L + Wd, 0)) << "face is Wd wide";
}

TEST_F(PaintSkinTest, SkinButtonsAreDrawnFromTheirFaceAndHidden) {
    for (int index : {0, 1, 3}) {
        expectFace(skin, skin.Command1[index]->geometry(), 0);
        EXPECT_FALSE(skin.Command1[index]->isVisibleTo(&skin.window));
    }
    // Button 2 is included: it is created 375 / 15 = 25 pixels high, so its height must have been
    // set to 16 since then.
    for (QPushButton* button : skin.Command1) EXPECT_EQ(button->height(), 16);
    EXPECT_EQ(skin.Command1[0]->geometry(), QRect(5, 136, 71, 16));

    skin.Command1[1]->setEnabled(false);
    skin.paint();
    // The disabled face starts at bitmap row 34, the normal one at row 0. Checking button 0 as
    // well shows that the disabled look stays with its own button.
    expectFace(skin, skin.Command1[1]->geometry(), 34);
    expectFace(skin, skin.Command1[0]->geometry(), 0);
}

TEST_F(PaintSkinTest, ButtonBelowTheWindowChangesNothingVisible) {
    const QImage withIt = skin.canvas.image.copy();
    // The button's top is 3480 / 15 = 232, below the window's 156 rows. Deleting it also takes it
    // out of the window's children.
    delete skin.Command1[2];
    skin.paint();
    EXPECT_EQ(skin.canvas.image, withIt);
}

// The caption in the regular weight, over the title strip, in the window's text colour.
TEST_F(PaintSkinTest, CaptionIsPrintedInRegularWeightAfterInitSetBold) {
    SkinWindow plain;
    plain.picWin.fill(qRgb(0xd0, 0xd8, 0xe8));  // a title strip of one colour
    plain.init();
    ASSERT_TRUE(plain.canvas.font.bold());
    plain.paint();

    // Draws the expected caption independently. The canvas resolution is copied so that the font
    // is measured and rendered alike, and the weight is the only thing that differs between the
    // two references.
    const auto reference = [&](bool bold) {
        QImage image(W, 14, QImage::Format_RGB32);
        image.fill(qRgb(0xd0, 0xd8, 0xe8));
        image.setDotsPerMeterX(plain.canvas.image.dotsPerMeterX());
        image.setDotsPerMeterY(plain.canvas.image.dotsPerMeterY());
        QFont font = plain.canvas.font;
        font.setBold(bold);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(plain.canvas.foreColor);
        // drawText takes the baseline, so the ascent is added to put the top of the text at y = 1,
        // as in captionCell.
        painter.drawText(QPoint(5, 1 + painter.fontMetrics().ascent()), skinCaption);
        return image.copy(0, 0, 200, 14);
    };
    // Cut at column 200, short of the close glyph at 222.
    const QImage shown = plain.canvas.image.copy(0, 0, 200, 14);
    EXPECT_EQ(shown, reference(false));
    EXPECT_NE(shown, reference(true));
}

}  // namespace
}  // namespace wavelon::testing
