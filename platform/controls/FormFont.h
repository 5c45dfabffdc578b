#pragma once

#include <QFont>
#include <QString>

namespace wavelon {

// Family names the window designs ask for.
inline const QString gulimFamily = QStringLiteral("굴림");
inline const QString timesNewRomanFamily = QStringLiteral("Times New Roman");

// Registers the fall-backs for the designs' fonts with Qt: "굴림" → NanumGothic,
// UnDotum, Noto Sans CJK KR; "Times New Roman" → Liberation Serif, which shares its
// metrics. Safe to call more than once.
void installFontFallbacks();

// A font asked for by family name at a point size as the designs give it (9, 9.75,
// 18 ...); installs the fall-backs first. The designs measure points at 96 dots per
// inch, so the font gets the pixel size in window units those points had there: a text
// then covers the same window units at every scale factor, whatever logical DPI the
// screen reports.
QFont formFont(const QString& family, qreal pointSize, bool bold = false);

// The pixel size in window units of a design's point size.
int designPixelSize(qreal pointSize);

}  // namespace wavelon
