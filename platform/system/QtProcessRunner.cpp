/*
 * Runs programs through QProcess and reports how each run ended through its Finished callback. run
 * connects both signals before starting; the handler that sees the end empties the shared
 * callback, calls it and schedules the QProcess for deletion. Unfinished processes are children of
 * the runner, which is how the destructor finds them.
 */
#include "platform/system/QtProcessRunner.h"

#include <QProcess>

#include <memory>
#include <utility>

namespace wavelon {

QtProcessRunner::QtProcessRunner(QObject* parent) : QObject(parent) {}

QtProcessRunner::~QtProcessRunner() {
    // a program still running (a browser started in the foreground by its opener) is
    // left to run: only the outcome is dropped
    for (QProcess* process : findChildren<QProcess*>()) {
        // Cuts the handlers of run, so no callback fires once the runner is going away.
        process->disconnect();
        // Destroying a QProcess kills its running program, so it must leave the runner's children
        // before the QObject base deletes them.
        process->setParent(nullptr);
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    }
}

void QtProcessRunner::run(const QString& program, const QStringList& arguments, Finished finished) {
    auto* process = new QProcess(this);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    // Both handlers share this one copy, so emptying it in one is seen by the other.
    auto deliver = std::make_shared<Finished>(std::move(finished));

    connect(process, &QProcess::finished, this,
            [process, deliver](int exitCode, QProcess::ExitStatus exitStatus) {
                ProcessOutcome outcome;
                outcome.status = exitStatus == QProcess::CrashExit ? ProcessOutcome::Status::Crashed
                                                                   : ProcessOutcome::Status::Exited;
                outcome.exitCode = exitCode;
                process->deleteLater();
                // The callback is emptied before it is called, so it cannot run a second time.
                if (*deliver) std::exchange(*deliver, nullptr)(outcome);
            });
    connect(
        process, &QProcess::errorOccurred, this, [process, deliver](QProcess::ProcessError error) {
            // A failed start emits no finished signal, so that outcome has to be delivered here.
            if (error != QProcess::FailedToStart) return;  // the other errors end in finished
            process->deleteLater();
            if (*deliver)
                std::exchange(*deliver,
                              nullptr)(ProcessOutcome{ProcessOutcome::Status::FailedToStart, -1});
        });
    process->start(program, arguments);
}

bool QtProcessRunner::startDetached(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    return process.startDetached();
}

}  // namespace wavelon
