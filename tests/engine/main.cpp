#include "engine/gst/GstPlaybackEngine.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <QApplication>

namespace {

// GStreamer and GLib report a misused call (a query answered in the wrong format, a
// wrong property) only as a printed critical or warning, from whatever thread made it:
// each one fails the test that runs.
void failOnWarning(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer) {
    g_log_default_handler(domain, level, message, nullptr);
    if (!(level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING))) return;
    ADD_FAILURE() << (domain ? domain : "") << ": " << message;
}

}  // namespace

// Widgets need an application object; the engine needs its event loop for the bus.
int main(int argc, char** argv) {
    wavelon::preferKoreanTagEncoding();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    g_log_set_default_handler(failOnWarning, nullptr);
    gst_init(&argc, &argv);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
