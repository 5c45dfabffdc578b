#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>

namespace wavelon::testing {

// A session bus of the test's own (dbus-daemon --session), so no test reaches the
// desktop's bus. Ends the daemon when it goes.
class PrivateBus {
public:
    // listenAddress: where the bus listens ("unix:path=..."); by default a fresh socket.
    explicit PrivateBus(const QString& listenAddress = {});
    ~PrivateBus();

    bool started() const { return !address_.isEmpty(); }
    // A new connection to the bus under a name of its own.
    QDBusConnection connect(const QString& name) const;
    static void disconnect(const QString& name);

private:
    QProcess daemon_;
    QString address_;
};

}  // namespace wavelon::testing
