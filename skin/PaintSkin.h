#pragma once

#include <QString>

class QImage;
class QWidget;

namespace wavelon {

struct WindowCanvas;

inline const QString skinCaption = QStringLiteral("Wavelon - 6.2.2");

// Paints the whole skinned frame of `window` into its persistent image: the background
// strip stretched across and repeated down, the border, the title strip with its
// corners, the close glyph, the caption in regular weight, and every skin button (each
// set 16 high and hidden, drawn from its normal or disabled face). `picBuff` is left
// holding the stretched strip, width x 1. The canvas is refitted to the window's size
// first; the window is asked to repaint at the end.
void PaintSkin(QWidget& window, WindowCanvas& canvas, const QImage& picWin, const QImage& picBut,
               const QImage& picBack, QImage& picBuff);

}  // namespace wavelon
