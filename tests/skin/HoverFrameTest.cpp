/*
 * Checks where four line controls are placed, coloured and shown when a raised frame is put round
 * a toolbar image, and that hiding them again can be repeated. Both tests go through one fixture
 * struct that bundles a window, its four lines and the HoverLines handle that the frame functions
 * work on.
 */
#include "platform/controls/LineControl.h"
#include "skin/HoverFrame.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace wavelon {
namespace {

struct Frame {
    QWidget window;
    // The window owns the lines as their QWidget parent. It must stay declared before them, so
    // that it exists when they are built.
    LineControl* lines[4] = {new LineControl(&window), new LineControl(&window),
                             new LineControl(&window), new LineControl(&window)};
    HoverLines hover{lines[0], lines[1], lines[2], lines[3]};

    Frame() {
        window.resize(237, 156);
        // Hidden first, so that a visible line later can only come from Show3DFrame.
        for (LineControl* line : lines) line->hide();
    }
};

// Light lines on the image's top and left edges, dark lines one pixel outside its
// bottom and right edges.
TEST(HoverFrame, ShowFramesTheImage) {
    const struct {
        const char* image;
        int left, top, width, height;
    } cases[] = {{"ImgN", 104, 112, 20, 20}, {"ImgList2", 176, 112, 30, 19}};
    Frame frame;
    for (const auto& c : cases) {
        // Top comes before left in this call, unlike in the table above.
        Show3DFrame(frame.hover, c.top, c.left, c.width, c.height);
        // One past the image's last column: 104 + 20 = 124, while the image ends at column 123.
        const int right = c.left + c.width;
        const int bottom = c.top + c.height;
        const struct {
            QPoint start, end;
            QColor color;
        } expected[] = {{{c.left, c.top}, {right, c.top}, QColor(0xe0, 0xe0, 0xe0)},
                        {{c.left, c.top}, {c.left, bottom}, QColor(0xe0, 0xe0, 0xe0)},
                        {{c.left, bottom}, {right, bottom}, QColor(0x80, 0x80, 0x80)},
                        {{right, c.top}, {right, bottom}, QColor(0x80, 0x80, 0x80)}};
        for (int i = 0; i < 4; ++i) {
            const LineControl& line = *frame.lines[i];
            EXPECT_EQ(line.start(), expected[i].start) << c.image << " Line" << i + 1;
            EXPECT_EQ(line.end(), expected[i].end) << c.image << " Line" << i + 1;
            EXPECT_EQ(line.color(), expected[i].color) << c.image << " Line" << i + 1;
            EXPECT_TRUE(line.isVisibleTo(&frame.window)) << c.image << " Line" << i + 1;
        }
    }
}

TEST(HoverFrame, HideHidesAllFourAndIsHarmlessTwice) {
    Frame frame;
    Show3DFrame(frame.hover, 112, 8, 20, 20);
    Hide3DFrames(frame.hover);
    Hide3DFrames(frame.hover);
    for (LineControl* line : frame.lines) EXPECT_FALSE(line->isVisibleTo(&frame.window));
}

}  // namespace
}  // namespace wavelon
