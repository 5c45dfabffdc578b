/*
 * Loads each skin's three bitmaps on first use and hands out references into the set, which must
 * outlive them.
 */
#include "skin/SkinSet.h"

#include "resources/Art.h"
#include "resources/ArtImage.h"

#include <algorithm>

namespace wavelon {
namespace {

QImage loadRgb32(const char* path) {
    return art::image(path).convertToFormat(QImage::Format_RGB32);
}

size_t slot(int skin) { return static_cast<size_t>(std::clamp(skin, 0, 2)); }

}  // namespace

const SkinSet::Skin& SkinSet::loaded(int skin) const {
    const size_t i = slot(skin);
    Skin& s = skins_[i];
    // The frame stands for all three: while it is null, the whole skin is read again.
    if (s.frame.isNull()) {
        s.frame = loadRgb32(art::skin::picWin[i]);
        s.buttons = loadRgb32(art::skin::picBut[i]);
        s.strip = loadRgb32(art::skin::PicBack[i]);
    }
    return s;
}

}  // namespace wavelon
