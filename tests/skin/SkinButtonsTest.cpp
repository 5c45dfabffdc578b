/*
 * Drives the painted skin buttons, the title bar's drag zone and its close zone with presses and
 * releases, and checks the result in the canvas pixels, the shared mouse state and a recording
 * host. A press marks a button, draws its pressed face or starts a drag; the release then acts on
 * what the state remembers and on where it happens. Init has to come before any press, since it
 * sizes the list of pressed flags. The close zone is judged at the release alone.
 */
#include "SkinFixture.h"

#include "skin/SkinButtonList.h"

#include <gtest/gtest.h>

namespace wavelon::testing {
namespace {

class SkinButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        skin.init();
        skin.paint();
    }

    void up(float x, float y) {
        SkinButtonUp(skin.window, skin.canvas, skin.picBut, x, y, skin.state, host);
    }

    bool pressed(int index) const { return skin.state.buttonPressed[static_cast<size_t>(index)]; }

    // Bounding box of the caption's pixels inside the face, between the caps.
    QRect captionBox(const QRect& place, int faceRow) const {
        // Starts as a null rectangle, which a union ignores, so a face without caption pixels
        // gives an empty box.
        QRect box;
        for (int r = 0; r < 16; ++r)
            for (int x = place.left() + 3; x < place.right() - 3; ++x)
                if (skin.pixel(x, place.top() + r) != buttonsAt(4, faceRow + r))
                    box |= QRect(x, place.top() + r, 1, 1);
        return box;
    }

    SkinWindow skin;
    RecordingHost host;
};

TEST_F(SkinButtonsTest, InitCountsTheButtonsAndSetsTheBoldPrintFont) {
    EXPECT_EQ(skin.state.buttonPressed, std::vector<bool>(4, false));
    // A window that was never painted shows what init alone sets.
    SkinWindow fresh;
    fresh.init();
    EXPECT_TRUE(fresh.canvas.font.bold());
    // 10 points at the designs' 96 dots per inch
    EXPECT_EQ(fresh.canvas.font.pixelSize(), 13);
}

TEST(SkinButtonNames, CmdOrCommPrefixAnyCase) {
    for (const char* name : {"Command1", "cmdPlay", "CMD", "COMMx", "comm"})
        EXPECT_TRUE(isSkinButtonName(QString::fromLatin1(name))) << name;
    // Each of these misses the prefix: the first two stop short of it, "Comand1" lacks the second
    // m, and in "xcmd" it does not stand at the start.
    for (const char* name : {"cm", "com", "Comand1", "xcmd", ""})
        EXPECT_FALSE(isSkinButtonName(QString::fromLatin1(name))) << name;
}

// Each skin button chooses its skin; the pressed face shows the caption one pixel
// right of and below where the normal face shows it.
TEST_F(SkinButtonsTest, PressAndReleaseChoosesTheSkin) {
    const struct {
        int index;
        // Button 3 chooses skin 2, because index 2 belongs to the enable toggle.
        int skin;
    } cases[] = {{0, 0}, {1, 1}, {3, 2}};
    for (const auto& c : cases) {
        const QRect place = skin.Command1[c.index]->geometry();
        const QRect normalCaption = captionBox(place, 0);
        ASSERT_FALSE(normalCaption.isEmpty());
        skin.down(place.center().x(), place.center().y());
        EXPECT_TRUE(pressed(c.index));
        EXPECT_EQ(skin.pixel(place.left(), place.top() + 5), buttonsAt(0, 17 + 5));
        EXPECT_EQ(skin.pixel(place.right(), place.top() + 5), buttonsAt(47, 17 + 5));
        // The pressed face starts at bitmap row 17, so the box is taken against that row's fill
        // before it is compared with the shifted normal one.
        EXPECT_EQ(captionBox(place, 17), normalCaption.translated(1, 1));

        host.skins.clear();
        up(place.center().x(), place.center().y());
        EXPECT_EQ(host.skins, std::vector<int>{c.skin});
        EXPECT_FALSE(pressed(c.index));
        EXPECT_EQ(skin.pixel(place.left(), place.top() + 5), buttonsAt(0, 5)) << "normal face";
    }
    EXPECT_EQ(host.hides, 0);
}

TEST_F(SkinButtonsTest, ReleaseAwayFromThePressedButtonStillActs) {
    // One point inside the window and two outside it: the release position plays no part in which
    // button acts.
    for (QPointF release : {QPointF(10, 60), QPointF(-40, 400), QPointF(500, -20)}) {
        skin.down(100, 140);  // "Skin 2"
        host.skins.clear();
        up(release.x(), release.y());
        EXPECT_EQ(host.skins, std::vector<int>{1}) << release.x() << "," << release.y();
    }
}

// Both ends of the rectangle belong to it: L <= x <= L + Wd, T <= y <= T + 16.
TEST_F(SkinButtonsTest, HitTestIsInclusive) {
    // Button 0 has L = 5, Wd = 71 and T = 136, so x = 76 and y = 152 still hit it, one pixel
    // beyond its painted face, while 76.5 and 152.5 miss. Button 3 starts at 160 and ends at 231
    // in the same way.
    const struct {
        float x, y;
        int pressedIndex;  // -1: none
    } cases[] = {
        {5, 136, 0},   {76, 152, 0},  {76.5f, 140, -1}, {4.9f, 140, -1}, {20, 152.5f, -1},
        {20, 135, -1}, {79, 140, -1}, {82, 140, 1},     {231, 152, 3},   {120, 30, -1},
    };
    for (const auto& c : cases) {
        skin.down(c.x, c.y);
        for (int index = 0; index < 4; ++index)
            EXPECT_EQ(pressed(index), index == c.pressedIndex) << c.x << "," << c.y;
        host.skins.clear();
        up(c.x, c.y);
        EXPECT_EQ(host.skins.size(), c.pressedIndex < 0 ? 0u : 1u) << c.x << "," << c.y;
    }
}

TEST_F(SkinButtonsTest, DisabledButtonIgnoresPresses) {
    skin.Command1[0]->setEnabled(false);
    skin.paint();
    skin.down(20, 140);
    EXPECT_FALSE(pressed(0));
    EXPECT_EQ(skin.pixel(5, 141), buttonsAt(0, 34 + 5)) << "still the disabled face";
    up(20, 140);
    EXPECT_TRUE(host.skins.empty());
}

// The fourth button toggles the other three and names itself after button 0.
TEST_F(SkinButtonsTest, EnableToggle) {
    SkinButtonAction(skin.window, 2, host);
    for (int index : {0, 1, 3}) EXPECT_FALSE(skin.Command1[index]->isEnabled());
    EXPECT_EQ(skin.Command1[2]->text(), "Enable");
    SkinButtonAction(skin.window, 2, host);
    for (int index : {0, 1, 3}) EXPECT_TRUE(skin.Command1[index]->isEnabled());
    EXPECT_EQ(skin.Command1[2]->text(), "Disable");

    // Indexes without a button must do nothing and must not raise an error.
    SkinButtonAction(skin.window, 7, host);
    SkinButtonAction(skin.window, -1, host);
    EXPECT_TRUE(host.skins.empty());
}

TEST_F(SkinButtonsTest, ZonesOfTheTitleRows) {
    const struct {
        float x, y;
        bool close;
        bool drag;
    } cases[] = {
        {222, 13, true, false}, {236, 0, true, false},   {221, 13, false, true},
        {0, 12, false, true},   {222, 14, false, false}, {221.9f, 0, false, true},
    };
    for (const auto& c : cases) {
        skin.paint();
        // Painting has restored the normal glyph. Clearing the state also empties the pressed
        // flags, so init must follow to size them again before the next press.
        skin.state = {};
        skin.init();
        skin.down(c.x, c.y);
        // One pixel is enough to tell the glyphs apart: the normal one is copied from frame row
        // 32, the pressed one from row 43.
        const bool pressedGlyph = skin.pixel(222, 2) == frameAt(4, 43);
        EXPECT_EQ(pressedGlyph, c.close) << c.x << "," << c.y;
        EXPECT_EQ(skin.state.dragActive, c.drag) << c.x << "," << c.y;
        if (c.drag) {
            EXPECT_EQ(skin.state.dragOriginX, c.x);
            EXPECT_EQ(skin.state.dragOriginY, c.y);
        }
        host.hides = 0;
        up(c.x, c.y);
        EXPECT_FALSE(skin.state.dragActive);
        EXPECT_EQ(host.hides, c.close ? 1 : 0) << c.x << "," << c.y;
    }
}

TEST_F(SkinButtonsTest, PressedCloseGlyphCoversTheGlyph) {
    skin.down(230, 5);
    for (int dy = 0; dy < 11; ++dy)
        for (int dx = 0; dx < 11; ++dx)
            ASSERT_EQ(skin.pixel(222 + dx, 2 + dy), frameAt(4 + dx, 43 + dy));
}

// The release decides: a press elsewhere released in the close zone hides the window,
// a close-zone press released elsewhere does not, and the repaint brings the glyph back.
TEST_F(SkinButtonsTest, CloseZoneReleaseHidesWhereverThePressWas) {
    skin.down(100, 140);
    host.skins.clear();
    up(230, 5);
    EXPECT_EQ(host.hides, 1);
    EXPECT_EQ(host.skins, std::vector<int>{1}) << "the pressed button acts too";

    host.hides = 0;
    skin.down(230, 5);
    up(100, 60);
    EXPECT_EQ(host.hides, 0);
    // The release gets no frame bitmap, so the normal glyph returns only with this repaint.
    skin.paint();
    EXPECT_EQ(skin.pixel(222, 2), frameAt(4, 32));
}

}  // namespace
}  // namespace wavelon::testing
