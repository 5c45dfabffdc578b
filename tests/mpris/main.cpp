#include <QCoreApplication>

#include <gtest/gtest.h>

// D-Bus delivers calls and signals through the event loop, so an application object
// must exist for every test.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
