#pragma once

#include "uninstall/program/UninstallDialogs.h"

namespace wavelon {

// Message boxes on the screen.
class MessageBoxDialogs : public UninstallDialogs {
public:
    bool confirmRemoval() override;
    void reportToolNotStarted(const QString& program) override;
};

}  // namespace wavelon
