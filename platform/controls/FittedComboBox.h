#pragma once

#include <QComboBox>

namespace wavelon {

// A combo box (not editable) whose chosen text keeps to the box's text field: the font
// as fitText fits it to the field's height, and a text wider than the field ends in an
// ellipsis instead of a glyph cut in half. The item's text itself stays whole, for the
// list, the accessible name and whatever reads it.
class FittedComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace wavelon
