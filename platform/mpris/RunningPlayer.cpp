/*
 * Waits until the player's name is registered on the bus, then passes it the locations in one
 * blocking Open call. The calling thread sleeps between checks and blocks during the call.
 */
#include "platform/mpris/RunningPlayer.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QThread>

#include "platform/mpris/HandOverAdaptor.h"
#include "platform/mpris/MprisService.h"

namespace wavelon {

namespace {

constexpr int kPollMs = 50;
// the player answers at once; it opens what it was given afterwards
constexpr int kCallTimeoutMs = 5000;

}  // namespace

QString handOverToRunningPlayer(const QDBusConnection& bus, const QStringList& locations,
                                int waitMs) {
    if (!bus.isConnected()) return QStringLiteral("no session bus");
    const QString name = QString::fromLatin1(MprisService::kServiceName);
    QElapsedTimer waited;
    waited.start();
    // The name is checked before the time, so a waitMs of 0 still gives one check and a registered
    // player costs no sleep. With 120 the checks fall near 0, 50, 100 and 150 ms.
    while (!bus.interface()->isServiceRegistered(name).value()) {
        if (waited.elapsed() >= waitMs)
            return QStringLiteral("the running player is not on the session bus");
        QThread::msleep(kPollMs);
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        name, QString::fromLatin1(MprisService::kObjectPath),
        QString::fromLatin1(HandOverAdaptor::kInterface), QStringLiteral("Open"));
    call << locations;
    const QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage) return {};
    // An empty result would read as success, so an error without message text gives its D-Bus
    // error name.
    return reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
}

}  // namespace wavelon
