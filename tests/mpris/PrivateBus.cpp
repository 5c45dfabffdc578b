/*
 * Runs dbus-daemon as a child process, takes the address it prints as its first line of output,
 * and opens or closes named connections to it. When the start fails the address stays empty, so
 * started() is to be checked before connect().
 */
#include "tests/mpris/PrivateBus.h"

namespace wavelon::testing {

PrivateBus::PrivateBus(const QString& listenAddress) {
    // --nofork keeps the daemon this object's own child, so that the destructor's terminate()
    // reaches it.
    QStringList arguments{QStringLiteral("--session"), QStringLiteral("--nofork"),
                          QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")};
    if (!listenAddress.isEmpty()) arguments << QStringLiteral("--address=") + listenAddress;
    daemon_.start(QStringLiteral("dbus-daemon"), arguments);
    if (!daemon_.waitForStarted(5000)) return;
    // Ends when a whole line is there, or when 5 seconds bring no output or the daemon exits.
    while (!daemon_.canReadLine() && daemon_.waitForReadyRead(5000)) {
    }
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
}

PrivateBus::~PrivateBus() {
    if (daemon_.state() != QProcess::NotRunning) {
        daemon_.terminate();
        if (!daemon_.waitForFinished(3000)) {
            daemon_.kill();
            daemon_.waitForFinished(3000);
        }
    }
}

QDBusConnection PrivateBus::connect(const QString& name) const {
    return QDBusConnection::connectToBus(address_, name);
}

void PrivateBus::disconnect(const QString& name) { QDBusConnection::disconnectFromBus(name); }

}  // namespace wavelon::testing
