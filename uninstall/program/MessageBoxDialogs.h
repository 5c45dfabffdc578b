#pragma once

#include "uninstall/program/UninstallDialogs.h"

namespace wavelon {

// Message boxes on the screen, on top: the player's windows stay on top of others.
class MessageBoxDialogs : public UninstallDialogs {
public:
    bool confirmRemoval() override;
    void reportToolNotStarted(const QString& program) override;
};

}  // namespace wavelon
