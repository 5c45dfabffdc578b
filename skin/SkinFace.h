#pragma once

class QImage;

namespace wavelon {

// Draws one face of the button bitmap (its rows start at faceRow) `width` pixels wide
// at (left, top): left cap, right cap, then the fill column repeated from left + 3 to
// left + width - 3, which overlays the right cap's first column.
void drawSkinFace(QImage& target, const QImage& picBut, int faceRow, int left, int top, int width);

}  // namespace wavelon
