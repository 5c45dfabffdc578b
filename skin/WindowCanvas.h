#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace wavelon {

// The main window's persistent image and the state its text printing uses. The window
// shows `image` in its paint event; the skin painter and the skin buttons draw into it.
// The print font lives here, not on the QWidget, so that setting it does not cascade
// into the window's labels.
struct WindowCanvas {
    QImage image;      // Format_RGB32, at 96 dots per inch (15 twips per pixel)
    QFont font;        // the font Print uses
    QColor foreColor;  // the window's foreground colour (the button-text colour)
};

// A canvas of the given size, black, printing in the application font and the
// palette's button-text colour.
WindowCanvas makeWindowCanvas(QSize size);

// Recreates the image when it is not `size` in RGB32 at 96 dpi; keeps it otherwise.
void fitCanvas(WindowCanvas& canvas, QSize size);

// Plain pixel copy of `from` in `source` to `to` in `target`, clipped to both images.
void copyPixels(QImage& target, QPoint to, const QImage& source, const QRect& from);

// Prints `text` with its character cell's top-left corner at `cellTopLeft`, in the
// canvas font and colour, over a transparent background.
void printText(WindowCanvas& canvas, QPoint cellTopLeft, const QString& text);

}  // namespace wavelon
