#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace wavelon {

// How a program run by ProcessRunner::run ended.
struct ProcessOutcome {
    enum class Status {
        Exited,         // ran and exited by itself; exitCode holds its status
        FailedToStart,  // missing, not executable, or could not be forked
        Crashed,        // ended by a signal
    };
    Status status = Status::Exited;
    int exitCode = 0;

    bool operator==(const ProcessOutcome&) const = default;
};

// Starts outside programs with an argument list, never through a shell, so no
// argument can change what is run. Tests replace it so that nothing real starts.
class ProcessRunner {
public:
    using Finished = std::function<void(const ProcessOutcome&)>;

    virtual ~ProcessRunner() = default;

    // Starts program and returns at once; finished runs later on this thread, exactly
    // once, unless the runner is destroyed first.
    virtual void run(const QString& program, const QStringList& arguments, Finished finished) = 0;

    // Starts program detached from this process; false when it could not be started.
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
};

}  // namespace wavelon
