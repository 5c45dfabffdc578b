/*
 * Drives LogindPowerService against fake D-Bus objects on a private bus, so that no real machine
 * powers off or session ends. The fixture registers the fakes on one connection and gives the
 * service another, so requests cross the bus as real messages. The fakes record what arrives, and
 * await turns the service's callback into a result the tests can compare. A last test runs outside
 * the fixture, on a connection that never opened.
 */
#include "platform/system/LogindPowerService.h"
#include "tests/mpris/PrivateBus.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace wavelon::testing {
namespace {

const QString kSessionPath = QStringLiteral("/org/freedesktop/login1/session/_34");

// logind's manager and one session, recording every call; refuses when told to.
class FakeLogind : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    QStringList calls;
    QString refusal;  // an error name: every call fails with it
    bool lastCallInteractive = false;

public slots:
    void PowerOff(bool interactive) {
        record(QStringLiteral("PowerOff:") + (interactive ? "true" : "false"));
    }
    void Reboot(bool interactive) {
        record(QStringLiteral("Reboot:") + (interactive ? "true" : "false"));
    }
    // The returned path is the one SetUp registers the session object under, so a Terminate sent
    // to it lands in FakeSession.
    QDBusObjectPath GetSessionByPID(uint pid) {
        record(QStringLiteral("GetSessionByPID:%1").arg(pid));
        return QDBusObjectPath(kSessionPath);
    }

private:
    void record(const QString& call) {
        calls << call;
        // The message being answered is reachable only while a slot runs on a D-Bus call. Its
        // header flag is separate from the interactive argument of PowerOff and Reboot, so both
        // are recorded.
        lastCallInteractive = message().isInteractiveAuthorizationAllowed();
        // Once an error reply is sent, Qt ignores what the slot returns. GetSessionByPID can
        // therefore return its path as usual and the caller still sees only the error.
        if (!refusal.isEmpty()) sendErrorReply(refusal, QStringLiteral("refused by the test"));
    }
};

class FakeSession : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
public:
    int terminated = 0;
public slots:
    void Terminate() { ++terminated; }
};

class FakeGnomeSession : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.SessionManager")
public:
    QList<uint> logouts;
public slots:
    void Logout(uint mode) { logouts << mode; }
};

// A private bus stands in for both the system and the session bus; logind, a session
// and (when asked) GNOME's session manager answer on it from their own connection.
class LogindPowerServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bus.started()) << "dbus-daemon did not start";
        services = bus.connect(QStringLiteral("fake-services"));
        client = bus.connect(QStringLiteral("client"));
        ASSERT_TRUE(services.isConnected() && client.isConnected());
        services.registerObject(QStringLiteral("/org/freedesktop/login1"), &logind,
                                QDBusConnection::ExportAllSlots);
        services.registerObject(kSessionPath, &session, QDBusConnection::ExportAllSlots);
        // The same connection serves as system and session bus. 4242 is an arbitrary process id
        // that has to come back in the GetSessionByPID call.
        power = std::make_unique<LogindPowerService>(client, client, 4242);
    }
    void TearDown() override {
        // The service goes first, while the connections it was built on are still open.
        power.reset();
        PrivateBus::disconnect(QStringLiteral("client"));
        PrivateBus::disconnect(QStringLiteral("fake-services"));
    }

    // Claiming the name is kept out of SetUp so that a test can run with the objects registered
    // but no logind to be found.
    void startLogind() {
        ASSERT_TRUE(services.registerService(QStringLiteral("org.freedesktop.login1")));
    }

    // Sends one request and waits for its outcome.
    PowerResult await(void (PowerService::*request)(PowerService::Done)) {
        // The request returns before its outcome is known, so the result stays empty until the
        // event loop delivers the reply. If none comes within ten seconds the expectation fails
        // and a default result is returned, which lets the test go on to its own checks.
        std::optional<PowerResult> result;
        (power.get()->*request)([&](const PowerResult& r) { result = r; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
        return result.value_or(PowerResult{});
    }

    // Declared first and so destroyed last: the bus outlives the connections and the fakes
    // registered on it.
    PrivateBus bus;
    // QDBusConnection has no default constructor, so both members start as placeholders that SetUp
    // replaces.
    QDBusConnection services{QString()};
    QDBusConnection client{QString()};
    FakeLogind logind;
    FakeSession session;
    std::unique_ptr<LogindPowerService> power;
};

TEST_F(LogindPowerServiceTest, PowerOffAndReboot_AskLogindInteractively) {
    startLogind();
    EXPECT_TRUE(await(&PowerService::powerOff).ok);
    EXPECT_TRUE(logind.lastCallInteractive);
    EXPECT_TRUE(await(&PowerService::reboot).ok);
    // The list is compared whole, so a repeated or additional call to the manager would fail too.
    EXPECT_EQ(logind.calls,
              (QStringList{QStringLiteral("PowerOff:true"), QStringLiteral("Reboot:true")}));
}

TEST_F(LogindPowerServiceTest, Refusal_ComesBackAsAnErrorOfItsKind) {
    startLogind();
    const struct {
        const char* name;
        PowerRefusal refusal;
    } cases[] = {
        {"org.freedesktop.DBus.Error.AccessDenied", PowerRefusal::NotPermitted},
        {"org.freedesktop.DBus.Error.InteractiveAuthorizationRequired", PowerRefusal::NotPermitted},
        {"org.freedesktop.PolicyKit1.Error.NotAuthorized", PowerRefusal::NotPermitted},
        {"org.freedesktop.login1.OperationInProgress", PowerRefusal::Refused},
    };
    // One service handles all the cases in turn, so a refused request must not keep the next one
    // from being sent. The first three errors concern permission and share one kind; the last, an
    // operation already in progress, has to be told apart from them.
    for (const auto& c : cases) {
        logind.refusal = QString::fromLatin1(c.name);
        const PowerResult result = await(&PowerService::powerOff);
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_FALSE(result.error.isEmpty()) << c.name;
        EXPECT_EQ(result.refusal, c.refusal) << c.name;
    }
}

TEST_F(LogindPowerServiceTest, NoLogind_ComesBackAsNoService) {
    // Log-off is included because it has two services to turn to, and here neither the desktop's
    // session manager nor logind owns its name.
    for (auto request : {&PowerService::powerOff, &PowerService::logOff}) {
        const PowerResult result = await(request);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.refusal, PowerRefusal::NoService);
    }
}

TEST_F(LogindPowerServiceTest, LogOffWithoutSessionManager_TerminatesTheCallersOwnSession) {
    startLogind();
    EXPECT_TRUE(await(&PowerService::logOff).ok);
    // The manager sees only the lookup by process id; the termination goes to the session object
    // that the lookup returned.
    EXPECT_EQ(logind.calls, QStringList{QStringLiteral("GetSessionByPID:4242")});
    EXPECT_EQ(session.terminated, 1);
}

TEST_F(LogindPowerServiceTest, LogOffWithDesktopSessionManager_AsksItAndLeavesLogindAlone) {
    startLogind();
    FakeGnomeSession gnome;
    // The session manager gets its own connection, which lives only as long as this test, so the
    // other tests find no owner for its name.
    QDBusConnection desktop = bus.connect(QStringLiteral("gnome"));
    desktop.registerObject(QStringLiteral("/org/gnome/SessionManager"), &gnome,
                           QDBusConnection::ExportAllSlots);
    ASSERT_TRUE(desktop.registerService(QStringLiteral("org.gnome.SessionManager")));

    EXPECT_TRUE(await(&PowerService::logOff).ok);
    EXPECT_EQ(gnome.logouts, QList<uint>{1});
    EXPECT_TRUE(logind.calls.isEmpty());
    EXPECT_EQ(session.terminated, 0);
    PrivateBus::disconnect(QStringLiteral("gnome"));
}

// With no reachable bus Qt's pending call never finishes; every request must still end.
TEST(LogindPowerServiceNoBusTest, EveryRequest_EndsWithAnErrorAfterItReturns) {
    const QString name = QStringLiteral("nowhere");
    // No socket exists at this path, so the connection object comes back unconnected instead of
    // failing loudly.
    QDBusConnection nowhere =
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), name);
    ASSERT_FALSE(nowhere.isConnected());
    {
        LogindPowerService power(nowhere, nowhere, 4242);
        for (auto request :
             {&PowerService::powerOff, &PowerService::reboot, &PowerService::logOff}) {
            std::optional<PowerResult> result;
            (power.*request)([&](const PowerResult& r) { result = r; });
            // The callback must not run inside the request, so a caller can finish its own work
            // before handling the outcome. It arrives once the event loop runs.
            EXPECT_FALSE(result.has_value()) << "the outcome came inside the request";
            ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
            EXPECT_FALSE(result->ok);
            EXPECT_FALSE(result->error.isEmpty());
            EXPECT_EQ(result->refusal, PowerRefusal::NoBus);
        }
    }
    // Qt keeps a connection under its name until it is dropped. The inner block has already
    // destroyed the service that used it.
    QDBusConnection::disconnectFromBus(name);
}

}  // namespace
}  // namespace wavelon::testing

#include "LogindPowerServiceTest.moc"
