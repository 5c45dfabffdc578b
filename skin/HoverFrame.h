#pragma once

namespace wavelon {

class LineControl;

// The four lines of the main window's hover frame: Line1 top, Line2 left (light),
// Line3 bottom, Line4 right (dark). The window creates them in its stacking order.
struct HoverLines {
    LineControl* Line1;
    LineControl* Line2;
    LineControl* Line3;
    LineControl* Line4;
};

// Frames the image at (left, top), width x height, in window pixels: light lines on
// its top and left edges, dark lines one pixel outside its bottom and right edges.
void Show3DFrame(const HoverLines& lines, float top, float left, float width, int height);

void Hide3DFrames(const HoverLines& lines);

}  // namespace wavelon
