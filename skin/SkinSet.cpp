#include "skin/SkinSet.h"

#include "resources/Art.h"

#include <algorithm>

namespace wavelon {
namespace {

QImage loadRgb32(const char* path) {
    return QImage(QString::fromLatin1(path)).convertToFormat(QImage::Format_RGB32);
}

size_t slot(int skin) { return static_cast<size_t>(std::clamp(skin, 0, 2)); }

}  // namespace

SkinSet::SkinSet() {
    for (size_t i = 0; i < frames_.size(); ++i) {
        frames_[i] = loadRgb32(art::skin::picWin[i]);
        buttons_[i] = loadRgb32(art::skin::picBut[i]);
        strips_[i] = loadRgb32(art::skin::PicBack[i]);
    }
}

const QImage& SkinSet::picWin(int skin) const { return frames_[slot(skin)]; }
const QImage& SkinSet::picBut(int skin) const { return buttons_[slot(skin)]; }
const QImage& SkinSet::picBack(int skin) const { return strips_[slot(skin)]; }

}  // namespace wavelon
