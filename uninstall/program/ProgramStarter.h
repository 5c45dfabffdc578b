#pragma once

#include <QString>
#include <QStringList>

namespace wavelon {

// Starts a program without waiting for it, apart so that tests start nothing.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Returns whether the program could be started.
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
};

}  // namespace wavelon
