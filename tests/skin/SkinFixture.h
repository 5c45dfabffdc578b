#pragma once

#include "skin/SkinButtons.h"
#include "skin/SkinMouseState.h"
#include "skin/WindowCanvas.h"

#include <QImage>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

namespace wavelon::testing {

// Bitmaps in which every pixel has its own colour, so a pixel of the painted window
// tells exactly which source pixel was copied there. Frame: (x, y, 0x5a); buttons:
// (x, y, 0xa5); strip row 0: (2x, 0x10, 0x33), any further row the marker below.
QImage patternFrame();
QImage patternButtons();
QImage patternStrip(int rows);
inline constexpr QRgb unreadStripRow = 0xffff00ffu;

QRgb frameAt(int x, int y);
QRgb buttonsAt(int x, int y);

// The main window as the painter and the skin buttons see it: 237 x 156 with the four
// Command1 buttons at their places, created in index order.
struct SkinWindow {
    SkinWindow();

    QWidget window;
    std::array<QPushButton*, 4> Command1{};  // by index
    WindowCanvas canvas;
    SkinMouseState state;
    QImage picWin = patternFrame();
    QImage picBut = patternButtons();
    QImage picBack = patternStrip(1);
    QImage picBuff;

    void init();   // InitSkinButtons
    void paint();  // PaintSkin with the bitmaps above
    void down(float x, float y);
    QRgb pixel(int x, int y) const { return canvas.image.pixel(x, y); }
};

class RecordingHost : public SkinButtonHost {
public:
    void setSkin(int skin) override { skins.push_back(skin); }
    void hideMainWindow() override { ++hides; }

    std::vector<int> skins;
    int hides = 0;
};

}  // namespace wavelon::testing
