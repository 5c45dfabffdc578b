#pragma once

#include <QImage>

#include <array>

namespace wavelon {

// The three skins, each a frame bitmap (picWin), a button bitmap (picBut) and a
// background strip (PicBack), loaded from the compiled-in art and kept in RGB32 so
// the painter copies pixels without conversion. A skin index outside 0..2 is taken
// as the nearest valid one. A skin's bitmaps are read the first time it is asked for:
// most runs never show more than the first.
class SkinSet {
public:
    const QImage& picWin(int skin) const { return loaded(skin).frame; }
    const QImage& picBut(int skin) const { return loaded(skin).buttons; }
    const QImage& picBack(int skin) const { return loaded(skin).strip; }

private:
    struct Skin {
        QImage frame;
        QImage buttons;
        QImage strip;
    };
    const Skin& loaded(int skin) const;

    mutable std::array<Skin, 3> skins_{};
};

}  // namespace wavelon
