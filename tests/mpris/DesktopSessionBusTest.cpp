#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "platform/mpris/DesktopSessionBus.h"
#include "tests/mpris/PrivateBus.h"

namespace wavelon {
namespace {

// Sets environment variables for one test and puts the old values back.
class EnvironmentGuard {
public:
    explicit EnvironmentGuard(std::initializer_list<const char*> names) {
        for (const char* name : names)
            saved_.emplace_back(name, qgetenv(name), qEnvironmentVariableIsSet(name));
    }
    ~EnvironmentGuard() {
        for (const auto& [name, value, wasSet] : saved_) {
            if (wasSet)
                qputenv(name, value);
            else
                qunsetenv(name);
        }
    }

private:
    std::vector<std::tuple<const char*, QByteArray, bool>> saved_;
};

TEST(DesktopSessionBus, WithoutAnAddress_OnlyTheUsersOwnSocketIsTried) {
    EnvironmentGuard guard{"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"};
    QTemporaryDir runtime;
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    EXPECT_FALSE(desktopSessionBus().isConnected());  // no bus there, and none started

    testing::PrivateBus bus(QStringLiteral("unix:path=") + runtime.path() + QStringLiteral("/bus"));
    ASSERT_TRUE(bus.started());
    QDBusConnection connection = desktopSessionBus();
    EXPECT_TRUE(connection.isConnected());
    QDBusConnection::disconnectFromBus(connection.name());
}

}  // namespace
}  // namespace wavelon
