#pragma once

#include "platform/system/MessageBox.h"

namespace wavelon {

// MessageBox over QMessageBox.
class QtMessageBox final : public MessageBox {
public:
    MessageAnswer show(QWidget* owner, const QString& title, const QString& text, MessageIcon icon,
                       MessageButtons buttons) override;
};

}  // namespace wavelon
