#pragma once

#include <QImage>

#include <array>

namespace wavelon {

// The three skins, each a frame bitmap (picWin), a button bitmap (picBut) and a
// background strip (PicBack), loaded from the compiled-in art and kept in RGB32 so
// the painter copies pixels without conversion. A skin index outside 0..2 is taken
// as the nearest valid one.
class SkinSet {
public:
    SkinSet();

    const QImage& picWin(int skin) const;
    const QImage& picBut(int skin) const;
    const QImage& picBack(int skin) const;

private:
    std::array<QImage, 3> frames_;
    std::array<QImage, 3> buttons_;
    std::array<QImage, 3> strips_;
};

}  // namespace wavelon
