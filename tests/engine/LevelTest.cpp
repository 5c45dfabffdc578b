// Loudness of what the engine hands the sink, format against format.
#include "EngineFixture.h"

#include <QTemporaryDir>

#include <cmath>
#include <filesystem>

namespace wavelon::enginetest {
namespace {

int64_t fileSize(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? -1 : int64_t(size);
}

// The decoded sound as 16-bit stereo, written to a file as fast as it decodes.
class LevelTest : public ::testing::Test {
protected:
    struct Level {
        double rmsDb;           // below full scale, over the whole clip
        size_t clippedSamples;  // at either end of the range
    };

    Level measure(const std::string& path) {
        const std::string raw = dir_.filePath(QStringLiteral("out.raw")).toStdString();
        GstPlaybackEngine engine(
            "audioconvert ! audio/x-raw,format=S16LE,channels=2 ! filesink location=\"" + raw +
            "\"");
        RecordingListener listener;
        engine.setListener(&listener);
        engine.setPath(path);
        engine.start();
        EXPECT_TRUE(runWhileAdvancing([&] { return listener.count(EngineEvent::Closed) == 1; },
                                      [&] { return fileSize(raw); }))
            << engine.lastError();
        const testmedia::Bytes bytes = testmedia::readBytes(raw);
        double sum = 0;
        size_t clipped = 0;
        const size_t samples = bytes.size() / 2;
        for (size_t i = 0; i < samples; ++i) {
            const int16_t sample = int16_t(bytes[2 * i] | bytes[2 * i + 1] << 8);
            clipped += sample == INT16_MAX || sample == INT16_MIN;
            sum += double(sample) / 32768.0 * double(sample) / 32768.0;
        }
        return {samples ? 10 * std::log10(sum / double(samples) + 1e-12) : -120, clipped};
    }

    QTemporaryDir dir_;
};

TEST_F(LevelTest, MidiPlaysAboutAsLoudAsOtherFormats) {
    const Level tone = measure(mediaFile("wav", 2));
    const Level midi = measure(mediaFile("mid", 2));
    const Level riffMidi = measure(mediaFile("rmi", 2));
    EXPECT_NEAR(tone.rmsDb, -9.0, 0.5) << "a sine at half of full scale";
    EXPECT_NEAR(midi.rmsDb, tone.rmsDb, 6.0);
    EXPECT_EQ(midi.clippedSamples, 0u);
    EXPECT_NEAR(riffMidi.rmsDb, midi.rmsDb, 0.5);
}

}  // namespace
}  // namespace wavelon::enginetest
