/*
 * Hands the start to QProcess; true means the program started, not that it succeeded.
 */
#include "uninstall/program/DetachedProcessStarter.h"

#include <QProcess>

namespace wavelon {

bool DetachedProcessStarter::startDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

}  // namespace wavelon
