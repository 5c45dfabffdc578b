#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace wavelon::testing {

struct ProcessRun {
    int exitCode = -1;
    bool finished = false;  // false when it could not start, crashed or had to be killed
    QString output;         // stdout and stderr
};

using Environment = QList<QPair<QString, QString>>;

// Runs a program to its end (killed after `timeoutMs`) without a display: Qt's
// offscreen platform, no DISPLAY or WAYLAND_DISPLAY; `extra` is added to the environment.
ProcessRun runHeadless(const QString& program, const QStringList& arguments, int timeoutMs = 60000,
                       const Environment& extra = {});

}  // namespace wavelon::testing
