#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QWidget;
class QWindow;

namespace wavelon {

// Under a reparenting window manager Qt may take a window's place, as it is shown, from
// a configure notice it translated while the manager was still framing the window, with
// the new frame at the screen's origin: the window shows where it was put, but pos()
// says 0,0 until it is moved again, and every window docked or placed from that reading
// goes astray. The server itself may still have the frame at the origin at that moment,
// and the manager moves it into place before it shows it. While this object lives, a move
// the window system reports for a top-level widget between its show and its first
// exposure, and the place at that exposure, are checked with the X server, and a place the
// server contradicts is replaced by the server's. Later moves (the window manager's own
// drags among them) are left alone. Does nothing off X11.
class WindowPlaceCheck final : public QObject {
public:
    WindowPlaceCheck();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isBeingFramed(const QWidget& window) const;
    void framed(const QWindow& handle);

    std::vector<QPointer<QWidget>> beingFramed_;
};

}  // namespace wavelon
