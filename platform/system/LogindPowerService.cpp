/*
 * Turns power requests into asynchronous D-Bus calls and reports the outcome through the caller's
 * Done callback. The calls go through send(), which ends in onReply or onError; refused() turns an
 * error into a PowerResult. Power off and reboot take one call to logind, while log off is a
 * chain: the error handler of logOffStep() starts the next step, and the last one leads to
 * terminateOwnSession(). The handlers run later from the event loop with this object as their
 * context, so destroying the service drops the pending ones and their Done is not called.
 */
#include "platform/system/LogindPowerService.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QMetaObject>

#include <unistd.h>

#include <array>

namespace wavelon {

namespace {

const QString kLogind = QStringLiteral("org.freedesktop.login1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSession = QStringLiteral("org.freedesktop.login1.Session");

// polkit may wait for the user to type a password before logind answers
constexpr int kInteractiveTimeoutMs = 120'000;
constexpr int kTimeoutMs = 10'000;

// One way of asking a session manager to log off, kept as data so that logOffStep() can go through
// the table by index.
struct SessionManagerCall {
    const char* service;
    const char* path;
    const char* interface;
    const char* method;
    QVariantList arguments;
};

// Logout(1): without the desktop's confirmation dialog; ksmserver's logout(0, 0, 0):
// no confirmation, log off only
const std::array<SessionManagerCall, 3>& sessionManagerCalls() {
    // The entries are tried in this order. Argument types are part of a D-Bus call's signature:
    // GNOME's Logout takes an unsigned 32-bit number, hence the quint32, while ksmserver takes
    // three signed ones.
    static const std::array<SessionManagerCall, 3> calls{{
        {"org.gnome.SessionManager",
         "/org/gnome/SessionManager",
         "org.gnome.SessionManager",
         "Logout",
         {QVariant::fromValue(quint32(1))}},
        {"org.kde.Shutdown", "/Shutdown", "org.kde.Shutdown", "logout", {}},
        {"org.kde.ksmserver",
         "/KSMServer",
         "org.kde.KSMServerInterface",
         "logout",
         {QVariant(0), QVariant(0), QVariant(0)}},
    }};
    return calls;
}

// The service, object or method is not there, as opposed to a refusal.
bool isAbsent(const QDBusError& error) {
    // Disconnected counts as absent too, so without a session bus logOff() passes through all
    // three entries and still reaches logind on the system bus.
    switch (error.type()) {
        case QDBusError::ServiceUnknown:
        case QDBusError::UnknownObject:
        case QDBusError::UnknownInterface:
        case QDBusError::UnknownMethod:
        case QDBusError::Disconnected:
            return true;
        default:
            return false;
    }
}

QString describe(const QDBusError& error) {
    return error.message().isEmpty() ? error.name() : error.message();
}

// Unlike isAbsent(), this keeps a missing bus apart from a missing service, because the caller is
// told which one it was. The error type is tried first; the name decides only for errors whose
// type says nothing more exact.
PowerRefusal refusalOf(const QDBusError& error) {
    switch (error.type()) {
        case QDBusError::Disconnected:
            return PowerRefusal::NoBus;
        case QDBusError::ServiceUnknown:
        case QDBusError::UnknownObject:
        case QDBusError::UnknownInterface:
        case QDBusError::UnknownMethod:
            return PowerRefusal::NoService;
        case QDBusError::AccessDenied:
            return PowerRefusal::NotPermitted;
        default:
            break;
    }
    // polkit's own refusals (NotAuthorized, interactive authorization required)
    const QString name = error.name();
    // Only the ends are compared, as the part before them depends on who sends the error:
    // org.freedesktop.DBus.Error.InteractiveAuthorizationRequired matches the second one.
    if (name.endsWith(QLatin1String(".NotAuthorized")) ||
        name.endsWith(QLatin1String(".InteractiveAuthorizationRequired")) ||
        name.endsWith(QLatin1String(".PermissionDenied")))
        return PowerRefusal::NotPermitted;
    return PowerRefusal::Refused;
}

PowerResult refused(const QDBusError& error) { return {false, describe(error), refusalOf(error)}; }

void finish(const PowerService::Done& done, const PowerResult& result) {
    // Done is empty by default, and calling an empty std::function throws.
    if (done) done(result);
}

}  // namespace

LogindPowerService::LogindPowerService(const QDBusConnection& systemBus,
                                       const QDBusConnection& sessionBus, quint32 callerPid,
                                       QObject* parent)
    : QObject(parent), systemBus_(systemBus), sessionBus_(sessionBus), callerPid_(callerPid) {}

LogindPowerService::LogindPowerService(QObject* parent)
    : QObject(parent), callerPid_(quint32(::getpid())) {}

// Connects at first use and keeps the connection for later requests; a bus given to the
// constructor is used as it is.
const QDBusConnection& LogindPowerService::systemBus() {
    if (!systemBus_) systemBus_ = QDBusConnection::systemBus();
    return *systemBus_;
}

const QDBusConnection& LogindPowerService::sessionBus() {
    if (!sessionBus_) sessionBus_ = QDBusConnection::sessionBus();
    return *sessionBus_;
}

void LogindPowerService::powerOff(Done done) {
    callManager(QStringLiteral("PowerOff"), std::move(done));
}

void LogindPowerService::reboot(Done done) {
    callManager(QStringLiteral("Reboot"), std::move(done));
}

void LogindPowerService::logOff(Done done) { logOffStep(0, std::move(done)); }

void LogindPowerService::callManager(const QString& method, Done done) {
    QDBusMessage message = QDBusMessage::createMethodCall(kLogind, kManagerPath, kManager, method);
    // The argument is logind's own switch for asking the user; the flag set on the message next is
    // the D-Bus header's permission for such a prompt.
    message << true;  // interactive
    message.setInteractiveAuthorizationAllowed(true);
    send(
        systemBus(), message, kInteractiveTimeoutMs,
        [done](const QDBusMessage&) {
            finish(done, {true, {}});
        },
        [done](const QDBusError& error) { finish(done, refused(error)); });
}

void LogindPowerService::logOffStep(int step, Done done) {
    const auto& calls = sessionManagerCalls();
    // Step 3 is past the three entries and means that each of them was absent, which ends the
    // chain.
    if (step >= int(calls.size())) {
        terminateOwnSession(std::move(done));
        return;
    }
    const SessionManagerCall& call = calls[size_t(step)];
    QDBusMessage message = QDBusMessage::createMethodCall(
        QString::fromLatin1(call.service), QString::fromLatin1(call.path),
        QString::fromLatin1(call.interface), QString::fromLatin1(call.method));
    message.setArguments(call.arguments);
    send(
        sessionBus(), message, kTimeoutMs,
        [done](const QDBusMessage&) {
            finish(done, {true, {}});
        },
        [this, step, done](const QDBusError& error) {
            // Only absence moves on: where GNOME's service is missing, step 0 gets ServiceUnknown
            // and step 1 is sent. A timeout is not absence, since the manager may have received
            // the request, so it ends the chain as a refusal.
            if (isAbsent(error))
                logOffStep(step + 1, done);
            else
                finish(done, refused(error));
        });
}

// Needs two calls in a row: logind first gives the object path of the session that callerPid_
// belongs to, and Terminate is then sent to that object.
void LogindPowerService::terminateOwnSession(Done done) {
    QDBusMessage lookup = QDBusMessage::createMethodCall(kLogind, kManagerPath, kManager,
                                                         QStringLiteral("GetSessionByPID"));
    lookup << callerPid_;
    // Used for both calls, so a failed lookup and a failed Terminate reach `done` in the same
    // form.
    const auto failed = [done](const QDBusError& error) { finish(done, refused(error)); };
    send(
        systemBus(), lookup, kTimeoutMs,
        [this, done, failed](const QDBusMessage& reply) {
            // A reply without arguments, or with one of another type, gives an empty path here and
            // ends in the branch below, so Terminate is not sent to an empty path.
            const QString session = reply.arguments().value(0).value<QDBusObjectPath>().path();
            if (session.isEmpty()) {
                finish(done, {false, QStringLiteral("no login session for this process")});
                return;
            }
            const QDBusMessage terminate = QDBusMessage::createMethodCall(
                kLogind, session, kSession, QStringLiteral("Terminate"));
            send(
                systemBus(), terminate, kTimeoutMs,
                [done](const QDBusMessage&) {
                    finish(done, {true, {}});
                },
                failed);
        },
        failed);
}

void LogindPowerService::send(const QDBusConnection& bus, const QDBusMessage& message,
                              int timeoutMs, OnReply onReply, OnError onError) {
    // A bus that could not be reached hands back a null pending call whose watcher never
    // finishes; the caller must still hear the outcome, and never from inside its request.
    if (!bus.isConnected()) {
        // whatever the connection attempt said, the request meets no bus
        const QString reason = bus.lastError().isValid()
                                   ? describe(bus.lastError())
                                   : QStringLiteral("the D-Bus bus could not be reached");
        // The type is set to Disconnected whatever lastError() held, because the handlers choose
        // by it: logOffStep() goes on to its next step, and a power off reports NoBus.
        const QDBusError error(QDBusError::Disconnected, reason);
        QMetaObject::invokeMethod(
            this, [onError = std::move(onError), error] { onError(error); }, Qt::QueuedConnection);
        return;
    }
    // Being a child of the service, the watcher goes away with it if no reply has come by then.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [onReply = std::move(onReply),
             onError = std::move(onError)](QDBusPendingCallWatcher* finished) {
                // The watcher is still emitting its signal, so it is deleted only once control is
                // back in the event loop, and the reads below remain valid.
                finished->deleteLater();
                const QDBusMessage reply = finished->reply();
                if (reply.type() == QDBusMessage::ErrorMessage)
                    onError(finished->error());
                else
                    onReply(reply);
            });
}

}  // namespace wavelon
