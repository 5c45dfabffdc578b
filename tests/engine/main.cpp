#include "engine/gst/GstPlaybackEngine.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <QApplication>

// Widgets need an application object; the engine needs its event loop for the bus.
int main(int argc, char** argv) {
    wavelon::preferKoreanTagEncoding();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    gst_init(&argc, &argv);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
