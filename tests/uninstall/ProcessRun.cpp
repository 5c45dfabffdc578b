/*
 * Starts a child process with an edited copy of this process's environment, waits for it up to a
 * limit, and returns its exit state with everything it printed.
 */
#include "tests/uninstall/ProcessRun.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace wavelon::testing {

ProcessRun runHeadless(const QString& program, const QStringList& arguments, int timeoutMs,
                       const Environment& extra) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Inserted last, so an entry in `extra` replaces an inherited value and even the offscreen
    // setting above.
    for (const auto& [name, value] : extra) environment.insert(name, value);

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    ProcessRun run;
    // A program that could not start also lands here; `run` then keeps its defaults, finished
    // false and exitCode -1.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
    } else {
        run.finished = process.exitStatus() == QProcess::NormalExit;
        run.exitCode = process.exitCode();
    }
    run.output = QString::fromUtf8(process.readAll());
    return run;
}

}  // namespace wavelon::testing
