#pragma once

#include "platform/system/MessageBox.h"

class QDialog;

namespace wavelon {

// MessageBox over QMessageBox.
class QtMessageBox final : public MessageBox {
public:
    MessageAnswer show(QWidget* owner, const QString& title, const QString& text, MessageIcon icon,
                       MessageButtons buttons) override;
};

// Call before showing a modal dialog of the player. The player's windows stay on top of
// others, so a dialog owned by a hidden or ordinary window opens underneath them: the
// dialog stays on top as well, and belongs to a visible window (owner's, else the
// active one, else a topmost one), which the window manager keeps it above.
void keepDialogOnTop(QDialog& dialog, QWidget* owner);

}  // namespace wavelon
