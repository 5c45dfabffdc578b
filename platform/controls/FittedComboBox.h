#pragma once

#include <QComboBox>

namespace wavelon {

// A combo box (not editable) whose chosen text keeps to the box's text field: the font
// as fitText fits it to the field's height, and a text wider than the field ends in an
// ellipsis instead of a glyph cut in half. Its list is no wider than the window it sits
// in, where it lies, and cuts its items with an ellipsis in the same way. The item's text
// itself stays whole, for the accessible name and whatever reads it.
class FittedComboBox : public QComboBox {
public:
    explicit FittedComboBox(QWidget* parent = nullptr);

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace wavelon
