#pragma once

#include "platform/system/PowerService.h"

#include <QDBusConnection>
#include <QObject>

#include <functional>
#include <optional>

class QDBusError;
class QDBusMessage;

namespace wavelon {

// PowerService over D-Bus:
// - power off and restart: systemd-logind's Manager.PowerOff(true) / Reboot(true) on
//   the system bus; "true" lets polkit ask the user where the system wants it;
// - log off: the desktop's session manager on the session bus (GNOME, then KDE's
//   Shutdown service, then the older ksmserver); when none of them is there, logind
//   terminates the caller's own session, found by the process id because
//   XDG_SESSION_ID is often unset. A session manager that is present but refuses is
//   not overridden: its refusal is the result.
class LogindPowerService final : public QObject, public PowerService {
    Q_OBJECT
public:
    // The buses and the process id are given so that tests can aim the service at a
    // private bus with a fake logind.
    LogindPowerService(const QDBusConnection& systemBus, const QDBusConnection& sessionBus,
                       quint32 callerPid, QObject* parent = nullptr);
    // The real buses, reached at the first request (start-up needs neither), and this
    // process.
    explicit LogindPowerService(QObject* parent = nullptr);

    void powerOff(Done done = {}) override;
    void reboot(Done done = {}) override;
    void logOff(Done done = {}) override;

private:
    using OnReply = std::function<void(const QDBusMessage&)>;
    using OnError = std::function<void(const QDBusError&)>;

    void callManager(const QString& method, Done done);
    void logOffStep(int step, Done done);
    void terminateOwnSession(Done done);
    void send(const QDBusConnection& bus, const QDBusMessage& message, int timeoutMs,
              OnReply onReply, OnError onError);

    const QDBusConnection& systemBus();
    const QDBusConnection& sessionBus();

    std::optional<QDBusConnection> systemBus_;
    std::optional<QDBusConnection> sessionBus_;
    quint32 callerPid_;
};

}  // namespace wavelon
