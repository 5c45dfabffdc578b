/*
 * Turns an image's rectangle into the end points of four line controls and shows or hides them
 * together. The edges are summed in double and rounded to whole pixels only when a line is placed.
 * All four pointers must be set, since each is used unchecked.
 */
#include "skin/HoverFrame.h"

#include "platform/controls/FormColor.h"
#include "platform/controls/LineControl.h"
#include "platform/controls/Twips.h"

namespace wavelon {
namespace {

constexpr std::uint32_t lightColor = 0xE0E0E0;
constexpr std::uint32_t darkColor = 0x808080;

// Each coordinate is rounded by itself, after the sum: left 10.5 and width 20 give 10.5 and 30.5,
// which become 10 and 30.
int whole(double value) { return static_cast<int>(roundHalfEven(value)); }

void place(LineControl* line, std::uint32_t color, double x1, double y1, double x2, double y2) {
    line->setColor(formColor(color));
    line->setLine(whole(x1), whole(y1), whole(x2), whole(y2));
}

}  // namespace

void Show3DFrame(const HoverLines& lines, float top, float left, float width, int height) {
    const double right = double(left) + width;
    const double bottom = double(top) + height;
    place(lines.Line1, lightColor, left, top, right, top);
    place(lines.Line2, lightColor, left, top, left, bottom);
    place(lines.Line3, darkColor, left, bottom, right, bottom);
    place(lines.Line4, darkColor, right, top, right, bottom);
    for (LineControl* line : {lines.Line1, lines.Line2, lines.Line3, lines.Line4}) line->show();
}

void Hide3DFrames(const HoverLines& lines) {
    for (LineControl* line : {lines.Line1, lines.Line2, lines.Line3, lines.Line4}) line->hide();
}

}  // namespace wavelon
