#pragma once

#include "uninstall/program/ToolRunner.h"

#include <QProcess>

namespace wavelon {

// The tool as a child process: the arguments reach it as they are, no shell reads them.
// It gets no display, so it tells its report only on its output, which the notice shows,
// instead of a message box of its own.
class ChildProcessRunner : public ToolRunner {
public:
    bool start(const QString& program, const QStringList& arguments, WhenEnded whenEnded) override;
    bool running() const override;

private:
    QProcess process_;
};

}  // namespace wavelon
