#pragma once

class QComboBox;
class QString;
class QWidget;

namespace wavelon {

// How our own controls and windows appear to screen readers (through Qt's
// accessibility, which the desktop's AT-SPI bridge serves):
// - an ImageControl is a button named by its accessible name, else its tooltip, whose
//   press action raises the same click as the mouse; one with neither name is a
//   backdrop or drag strip and is left out;
// - a window of ours lists its controls without those left out.
// Installed once for the whole application; every ImageControl installs it.
void installControlAccessibility();

// Leaves a control out of its window's accessible children: it is never seen (a
// storage list outside the window) or only decoration.
void hideFromAccessibility(QWidget& control);

// Names a combo box for screen readers, with its drop-down list and its edit field,
// which would otherwise be read without a name; on Linux the box itself is read by its
// chosen text, then the name as its description.
void nameComboBox(QComboBox& box, const QString& name);

}  // namespace wavelon
