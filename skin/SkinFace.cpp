/*
 * Builds a button face of variable width from two fixed caps and a one-pixel fill column, leaving
 * clipping to copyPixels.
 */
#include "skin/SkinFace.h"

#include "skin/SkinLayout.h"
#include "skin/WindowCanvas.h"

namespace wavelon {

void drawSkinFace(QImage& target, const QImage& picBut, int faceRow, int left, int top, int width) {
    using namespace skinlayout;
    copyPixels(target, {left, top}, picBut, {faceLeftCapX, faceRow, faceCapWidth, faceHeight});
    copyPixels(target, {left + width - faceCapWidth, top}, picBut,
               {faceRightCapX, faceRow, faceCapWidth, faceHeight});
    // At left 10 and width 48 the fill runs from 13 through 55, and the right cap begins at 55.
    for (int x = left + faceCapWidth; x <= left + width - faceCapWidth; ++x)
        copyPixels(target, {x, top}, picBut, {faceFillX, faceRow, 1, faceHeight});
}

}  // namespace wavelon
