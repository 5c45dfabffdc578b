/*
 * Picks one of three connections from the environment: Qt's shared session bus, a separately named
 * connection to the user's socket, or a name that is not opened here.
 */
#include "platform/mpris/DesktopSessionBus.h"

#include <QFileInfo>

namespace wavelon {

QDBusConnection desktopSessionBus() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return QDBusConnection::sessionBus();
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString socket = runtime + QStringLiteral("/bus");
    if (!runtime.isEmpty() && QFileInfo(socket).exists())
        return QDBusConnection::connectToBus(QStringLiteral("unix:path=") + socket,
                                             QStringLiteral("wavelon-session"));
    // Looking up a name that was never connected gives a disconnected object, which callers detect
    // with isConnected().
    return QDBusConnection(QStringLiteral("wavelon-no-session"));
}

}  // namespace wavelon
