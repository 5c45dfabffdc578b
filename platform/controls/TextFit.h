#pragma once

#include <QFont>
#include <QSize>
#include <QString>

class QLabel;

namespace wavelon {

// A font of the window designs in a fall-back face is often taller or wider than the
// rectangle the design measured for its text. fitText keeps the font's family and
// weight and picks the largest pixel size, up to the font's own, at which the ink of
// `text` (with the underline, when the font has one) fits a box of `box` window units,
// and the shift of the text's top that keeps that ink inside the box.
struct FittedText {
    QFont font;
    int topShift = 0;   // added to the top of the text line (negative: up)
    int leftShift = 0;  // added to its left edge, for glyphs whose ink starts left of it
};
FittedText fitText(const QFont& font, const QString& text, QSize box);

// Fits the label's text, drawn from its top left, into the label's own rectangle: the
// label keeps its place and size and gets the fitted font and contents margins.
// `underlined` fits the text as it looks with an underline as well, for labels that
// show one later.
void fitLabelText(QLabel& label, bool underlined = false);

}  // namespace wavelon
