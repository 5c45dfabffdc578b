#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QWidget;

namespace wavelon {

// Under a reparenting window manager Qt may take a window's place, as it is shown, from
// a configure notice it translated while the manager was still framing the window, with
// the new frame at the screen's origin: the window shows where it was put, but pos()
// says 0,0 until it is moved again, and every window docked or placed from that reading
// goes astray. While this object lives, a move the window system reports for a top-level
// widget between its show and its first exposure is checked with the X server, and a
// report the server contradicts is replaced by the server's place. Later moves (the
// window manager's own drags among them) are left alone, but for one more check at the
// first mouse press after the show, when a frame that was still being placed during the
// first check has long been placed. Does nothing off X11.
class WindowPlaceCheck final : public QObject {
public:
    WindowPlaceCheck();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isBeingFramed(const QWidget& window) const;
    void framed(const QObject& handle);
    void checkShownSincePress();

    std::vector<QPointer<QWidget>> beingFramed_;
    std::vector<QPointer<QWidget>> shownSincePress_;
};

}  // namespace wavelon
