/*
 * Tests the small conversions the controls rely on: packed colour numbers to QColor, twips to
 * whole pixels, and Qt's button and modifier flags to integer codes. The functions are called
 * directly with tables of inputs and expected results.
 */
#include "platform/controls/FormColor.h"
#include "platform/controls/MouseCodes.h"
#include "platform/controls/Twips.h"

#include <QPalette>

#include <gtest/gtest.h>

namespace wavelon {
namespace {

// The lowest byte is red and the third is blue, so 0x00C00000 gives a pure blue of 0xC0.
TEST(VbColor, PlainColoursAreBlueGreenRed) {
    const struct {
        std::uint32_t value;
        QColor expected;
    } cases[] = {
        {0x00FFFF80, QColor(0x80, 0xFF, 0xFF)}, {0x00800080, QColor(0x80, 0x00, 0x80)},
        {0x00C00000, QColor(0x00, 0x00, 0xC0)}, {0x0000FFFF, QColor(0xFF, 0xFF, 0x00)},
        {0x01C0FFC0, QColor(0xC0, 0xFF, 0xC0)},  // other high bytes are ignored
    };
    for (const auto& c : cases) EXPECT_EQ(formColor(c.value), c.expected) << std::hex << c.value;
}

// With the top bit set, the low bits are an index into the system colours instead of a colour.
// Each role gets its own colour here, so an index mapped to the wrong role shows up.
TEST(VbColor, SystemColoursTakeThePalettesRolesOrClassicValues) {
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::ButtonText, QColor(1, 2, 3));
    palette.setColor(QPalette::Active, QPalette::Button, QColor(7, 8, 9));
    palette.setColor(QPalette::Active, QPalette::Shadow, QColor(10, 11, 12));
    palette.setColor(QPalette::Active, QPalette::WindowText, QColor(13, 14, 15));
    palette.setColor(QPalette::Active, QPalette::ToolTipBase, QColor(16, 17, 18));
    const struct {
        std::uint32_t value;
        QColor expected;
    } cases[] = {
        {0x80000012, QColor(1, 2, 3)},     // button text
        {0x80000000, QColor(7, 8, 9)},     // scroll bars
        {0x80000015, QColor(10, 11, 12)},  // 3-D dark shadow
        {0x80000007, QColor(13, 14, 15)},  // menu text
        {0x80000018, QColor(16, 17, 18)},  // tooltip background, the last one
        // no palette role: the classic value, whatever the palette
        {0x80000006, QColor(0, 0, 0)},        // window frame
        {0x80000001, QColor(58, 110, 165)},   // desktop
        {0x80000009, QColor(255, 255, 255)},  // title bar text
        {0x80000019, QColor(Qt::black)},      // unknown
        {0x80000063, QColor(Qt::black)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formColor(c.value, palette), c.expected) << std::hex << c.value;
}

// A value exactly between two integers goes to the even one: 2.5 gives 2 but 3.5 gives 4. Rounding
// halves away from zero would give 3 for the first and shift controls by a pixel.
TEST(Twips, RoundingIsHalfToEven) {
    const struct {
        double value;
        double rounded;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {7342.5, 7342}, {0.49, 0}, {-0.5, 0}};
    for (const auto& c : cases) EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
    EXPECT_EQ(twipsToPixels(22.5), 2);  // 1.5 pixels
    EXPECT_EQ(twipsToPixels(7.5), 0);   // 0.5 pixels
    // The arguments are left, top, width and height, each divided by 15: 75, 2040, 1065, 240
    // become 5, 136, 71, 16. A negative left stays negative, -120 becoming -8.
    EXPECT_EQ(twipsRect(75, 2040, 1065, 240), QRect(5, 136, 71, 16));
    EXPECT_EQ(twipsRect(-120, 0, 4845, 255), QRect(-8, 0, 323, 17));
}

// Codes are summed, so left (1) and right (2) give 3. Buttons and modifiers without a code, here
// Back and Meta, add nothing.
TEST(VbMouse, CodesAddUp) {
    EXPECT_EQ(mouseButtonCodes(Qt::LeftButton), 1);
    EXPECT_EQ(mouseButtonCodes(Qt::LeftButton | Qt::RightButton), 3);
    EXPECT_EQ(mouseButtonCodes(Qt::MiddleButton | Qt::BackButton), 4);
    EXPECT_EQ(mouseButtonCodes(Qt::NoButton), 0);
    EXPECT_EQ(shiftCodes(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(shiftCodes(Qt::ControlModifier | Qt::MetaModifier), 2);
}

}  // namespace
}  // namespace wavelon
