/*
 * Paints the program icon once for each listed size and pairs each image with its resource path.
 * The drawing is vector work in fixed grid units, so only the painter's scale differs between
 * sizes.
 */
#include "resources/ArtPaths.h"
#include "resources/generator/Pictures.h"

#include <QLinearGradient>
#include <QPainter>

namespace wavelon::artgen {
namespace {

// A blue rounded square with a wave of six bars, drawn on a 256 grid and scaled, so
// that every size is the same picture as data/wavelon.svg.
QImage icon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 256.0, size / 256.0);
    painter.setPen(Qt::NoPen);
    // Gradient coordinates are grid units too: this one spans exactly the square's height, 16 to
    // 240.
    QLinearGradient face(0, 16, 0, 240);
    face.setColorAt(0, QColor(0x3b, 0x6f, 0xd8));
    face.setColorAt(1, QColor(0x18, 0x30, 0x6e));
    painter.setBrush(face);
    painter.drawRoundedRect(QRectF(16, 16, 224, 224), 44, 44);
    painter.setBrush(QColor(255, 255, 255, 20));
    painter.drawRoundedRect(QRectF(16, 16, 224, 112), 44, 44);
    // One gradient spans all the bars, from the first one's left edge at 50 to the last one's
    // right edge at 190 + 16 = 206, so each bar shows its own part of it.
    QLinearGradient wave(50, 0, 206, 0);
    wave.setColorAt(0, QColor(0x7f, 0xe3, 0xff));
    wave.setColorAt(1, QColor(0xd8, 0xf6, 0xff));
    painter.setBrush(wave);
    struct Bar {
        double x, y, h;
    };
    // Every bar is centred on y 128, for example 60 + 136 / 2; keep that when changing a height.
    for (const Bar& bar : {Bar{50, 112, 32}, Bar{78, 88, 80}, Bar{106, 60, 136}, Bar{134, 80, 96},
                           Bar{162, 100, 56}, Bar{190, 116, 24}})
        painter.drawRoundedRect(QRectF(bar.x, bar.y, 16, bar.h), 8, 8);
    return image;
}

}  // namespace

std::vector<Picture> iconPictures() {
    std::vector<Picture> pictures;
    // Path and size are matched by index, so both arrays need the same order.
    for (size_t i = 0; i < std::size(art::icon::sizes); ++i)
        pictures.push_back({art::icon::wavelon[i], icon(art::icon::sizes[i])});
    return pictures;
}

}  // namespace wavelon::artgen
