#pragma once

#include "resources/generator/Draw.h"

#include <QImage>
#include <QRectF>
#include <QSize>

// Keys with a symbol, the building block of every image button.
namespace wavelon::artgen {

QImage graphiteKeyImage(QSize size);

// A width x height box centred on an image of `size`, moved up by half a pixel by
// default to leave room for the drop shadow below the symbol.
QRectF centredBox(QSize size, double width, double height, double dy = -0.5);

// A key with one filled or stroked symbol centred on it.
QImage filledKey(QSize size, const QPainterPath& symbol, const QColor& color,
                 const KeyColors& colors = graphiteKey());
QImage strokedKey(QSize size, const QPainterPath& symbol, const QColor& color, double width,
                  const KeyColors& colors = graphiteKey());

}  // namespace wavelon::artgen
