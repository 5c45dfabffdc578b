#pragma once

#include <QString>

namespace wavelon {

// The uninstaller's questions and messages, apart so that tests answer them.
class UninstallDialogs {
public:
    virtual ~UninstallDialogs() = default;
    // Asks whether to remove the player; true only for Yes.
    virtual bool confirmRemoval() = 0;
    // The removal tool at `program` could not be started.
    virtual void reportToolNotStarted(const QString& program) = 0;
};

}  // namespace wavelon
