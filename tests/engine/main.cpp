#include "engine/gst/GstPlaybackEngine.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <QApplication>

#include <cstring>

namespace {

// mpg123's decoder element asks for an empty buffer when a clipping meta covers a whole
// frame, as the trim of an MPEG-2 file's padding does: the sound is right, the critical
// is that element's own
constexpr const char* kForeignWarnings[] = {
    "gst_audio_decoder_allocate_output_buffer: assertion 'size > 0' failed",
};

// GStreamer and GLib report a misused call (a query answered in the wrong format, a
// wrong property) only as a printed critical or warning, from whatever thread made it:
// each one fails the test that runs.
void failOnWarning(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer) {
    g_log_default_handler(domain, level, message, nullptr);
    if (!(level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING))) return;
    for (const char* foreign : kForeignWarnings)
        if (message && std::strcmp(message, foreign) == 0) return;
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
