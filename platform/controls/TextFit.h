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

// Fits the label's rectangle to its text (its first line): the label keeps its place and
// its font's size and grows, downwards and then to the right, as far as the ink needs;
// where that would cover another control of its parent (or leave the parent), the font
// shrinks by the least that lets it fit. It gets top alignment and a left margin. Call it
// once the label's neighbours are placed. `underlined` fits the text as it looks with an
// underline as well, for labels that show one later.
void fitLabelText(QLabel& label, bool underlined = false);

}  // namespace wavelon
