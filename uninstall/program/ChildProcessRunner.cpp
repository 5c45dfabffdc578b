/*
 * Runs one tool without blocking until it ends: start returns whether the process came up, and its
 * result arrives later through whenEnded. The environment, channels and input are set before the
 * launch because QProcess applies them when it starts the child.
 */
#include "uninstall/program/ChildProcessRunner.h"

#include <QProcessEnvironment>

#include <utility>

namespace wavelon {

bool ChildProcessRunner::start(const QString& program, const QStringList& arguments,
                               WhenEnded whenEnded) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setStandardInputFile(QProcess::nullDevice());
    QObject::connect(
        &process_, &QProcess::finished, &process_,
        [this, whenEnded = std::move(whenEnded)](int code, QProcess::ExitStatus status) {
            // A crash or a nonzero exit code counts as failure; the text holds standard output and
            // errors together, since the channels are merged.
            whenEnded({status == QProcess::NormalExit && code == 0,
                       QString::fromUtf8(process_.readAll()).trimmed()});
        });
    process_.start(program, arguments);
    // only the start is waited for, a matter of milliseconds; the removal runs on
    return process_.waitForStarted();
}

bool ChildProcessRunner::running() const { return process_.state() != QProcess::NotRunning; }

}  // namespace wavelon
