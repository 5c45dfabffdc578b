#pragma once

#include <QFont>
#include <QSize>
#include <QString>

class QLabel;

namespace wavelon {

// A font of the window designs in a fall-back face is often taller or wider than the
// rectangle the design measured for its text. fitText keeps the font's family and
// weight and picks the largest pixel size, up to the font's own, at which the ink of the
// one-line `text` (with the underline, when the font has one), drawn on a line hung from
// the box's top, fits a box of `box` window units; `leftShift` moves the text right for
// glyphs whose ink starts left of the text's origin.
struct FittedText {
    QFont font;
    int leftShift = 0;
};
FittedText fitText(const QFont& font, const QString& text, QSize box);

// Fits the label's text (its first line) into the label's own rectangle: the label keeps
// its place and size and gets the fitted font, top alignment and a left margin.
// `underlined` fits the text as it looks with an underline as well, for labels that
// show one later.
void fitLabelText(QLabel& label, bool underlined = false);

}  // namespace wavelon
