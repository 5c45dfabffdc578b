#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where each piece lies in the skin bitmaps and where the painter puts it. The frame
// painter, the skin-button hit tests and the art generator all read these, so a
// change of layout is made here once.
namespace wavelon::skinlayout {

inline constexpr int skinCount = 3;

// Frame bitmap (picWin).
inline constexpr QSize frameSize{128, 128};
inline constexpr QRect titleLeftEnd{0, 0, 2, 14};
inline constexpr QRect titleFillColumn{3, 0, 1, 14};
inline constexpr QRect topRightCorner{126, 0, 2, 2};
inline constexpr QRect leftBorderSample{0, 2, 2, 1};
inline constexpr QRect rightBorderSample{126, 2, 2, 1};
inline constexpr QRect bottomBorderSample{2, 126, 1, 2};
inline constexpr QRect bottomLeftCorner{0, 126, 2, 2};
inline constexpr QRect bottomRightCorner{126, 126, 2, 2};
inline constexpr QRect closeGlyphNormal{4, 32, 11, 11};
inline constexpr QRect closeGlyphPressed{4, 43, 11, 11};

// Window side of the frame: border width, title strip height and the pieces' offsets
// from the right and bottom edges.
inline constexpr int borderWidth = 2;
inline constexpr int titleHeight = 14;
inline constexpr int closeGlyphFromRight = 15;  // glyph at (W - 15, 2)
inline constexpr int closeGlyphTop = 2;
inline constexpr int topRightSecondFromRight = 3;  // the corner again at (W - 3, 0)
inline constexpr QPoint captionAt{5, 1};

// Zones of the window's own surface, both inclusive: the close zone is x >= W - 15
// and y <= 13, the title zone the rest of y <= 13.
inline constexpr int closeZoneFromRight = 15;
inline constexpr int titleZoneLastRow = 13;

// Button bitmap (picBut): three faces of 48 x 16 with one unread row between them.
inline constexpr QSize buttonBitmapSize{64, 64};
inline constexpr int faceWidth = 48;
inline constexpr int faceHeight = 16;
inline constexpr int faceNormalRow = 0;
inline constexpr int facePressedRow = 17;
inline constexpr int faceDisabledRow = 34;
inline constexpr int faceCapWidth = 3;
inline constexpr int faceLeftCapX = 0;
inline constexpr int faceFillX = 4;
inline constexpr int faceRightCapX = 45;

// Skin buttons on the window: painted 16 high, caption at (L + 3, T + 1) on the normal
// and disabled faces and one pixel further right and down on the pressed face.
inline constexpr int skinButtonHeight = 16;
inline constexpr QPoint buttonCaptionOffset{3, 1};
inline constexpr QPoint pressedCaptionOffset{4, 2};

// Background strip (PicBack): row 0, 128 colours across the window; skin 2's strip has
// a second row that is never read.
inline constexpr int stripWidth = 128;
inline constexpr int stripRow = 0;

}  // namespace wavelon::skinlayout
