#pragma once

#include <QDBusConnection>

namespace wavelon {

// The desktop's session bus: the address in DBUS_SESSION_BUS_ADDRESS, else the
// per-user socket $XDG_RUNTIME_DIR/bus. Never a bus started on demand (autolaunch),
// which would outlive the player; with neither, the connection is not connected.
QDBusConnection desktopSessionBus();

}  // namespace wavelon
