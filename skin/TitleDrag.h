#pragma once

#include <cstdint>

class QWidget;

namespace wavelon {

// Drag of a window by its title image, in the window's own units (twips for the list
// windows): a press stores the start point, a move with the left button alone shifts
// the window by the distance from it, so the pressed point stays under the cursor.
class TitleDrag {
public:
    // Any button: startX as delivered, startY rounded halves to even.
    void press(float x, float y);

    // button is the held-button code; anything but exactly 1 (left alone) moves nothing.
    void move(QWidget& window, int button, float x, float y) const;

    float startX() const { return startX_; }
    std::int32_t startY() const { return startY_; }

private:
    float startX_ = 0;
    std::int32_t startY_ = 0;
};

}  // namespace wavelon
