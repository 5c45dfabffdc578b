#pragma once

#include <QString>

#include <vector>

class QPushButton;
class QWidget;

namespace wavelon {

// A skin button is a push button directly on the window whose object name begins with
// "cmd" or "comm", case ignored. Its index in its control array is the dynamic
// property "index".
bool isSkinButtonName(const QString& name);

// The window's skin buttons in the order of its children.
std::vector<QPushButton*> skinButtons(const QWidget& window);

// The button's "index" property, or -1 when it has none.
int skinButtonIndex(const QPushButton& button);

// The skin button with that index, or nullptr.
QPushButton* skinButtonWithIndex(const QWidget& window, int index);

}  // namespace wavelon
