#pragma once

class QImage;
class QWidget;

namespace wavelon {

struct SkinMouseState;
struct WindowCanvas;

// What the skin buttons reach of the main window: its `Skin` index and what a release
// on the painted close glyph does.
class SkinButtonHost {
public:
    virtual void setSkin(int skin) = 0;
    virtual void hideMainWindow() = 0;

protected:
    ~SkinButtonHost() = default;
};

// Sets the print font to Times New Roman 10 bold (PaintSkin turns bold off before it
// prints), counts the window's skin buttons and clears `buttonPressed` to that many.
void InitSkinButtons(QWidget& window, WindowCanvas& canvas, SkinMouseState& state);

// A press at (x, y) on the window's own surface, in window pixels. Close zone: draws
// the pressed close glyph. Title zone: starts the cursor-follow drag from this point.
// Elsewhere: every enabled skin button whose rectangle holds the point (edges
// included) is marked pressed and drawn with its pressed face and shifted caption.
void SkinButtonDown(QWidget& window, WindowCanvas& canvas, const QImage& picBut,
                    const QImage& picWin, float x, float y, SkinMouseState& state);

// A release at (x, y), wherever the press was: ends the drag, hides the main window
// when the point is in the close zone, and releases every pressed skin button (normal
// face, then its action) wherever the cursor is.
void SkinButtonUp(QWidget& window, WindowCanvas& canvas, const QImage& picBut, float x, float y,
                  SkinMouseState& state, SkinButtonHost& host);

// 0, 1 and 3 choose skins 0, 1 and 2; 2 toggles the other three between enabled and
// disabled and captions itself "Disable" or "Enable" after the state of button 0.
// Other indices do nothing.
void SkinButtonAction(QWidget& window, int index, SkinButtonHost& host);

}  // namespace wavelon
