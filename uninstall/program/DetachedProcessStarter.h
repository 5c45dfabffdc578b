#pragma once

#include "uninstall/program/ProgramStarter.h"

namespace wavelon {

// QProcess::startDetached: the arguments reach the program as they are, no shell
// reads them.
class DetachedProcessStarter : public ProgramStarter {
public:
    bool startDetached(const QString& program, const QStringList& arguments) override;
};

}  // namespace wavelon
