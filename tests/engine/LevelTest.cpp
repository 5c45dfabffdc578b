// Loudness of what the engine hands the sink, format against format.
#include "EngineFixture.h"

#include <cmath>

namespace wavelon::enginetest {
namespace {

// The decoded sound as 16-bit stereo, written to a file as fast as it decodes.
class LevelTest : public ::testing::Test {
protected:
    struct Level {
        double rmsDb;           // below full scale, over the whole clip
        size_t clippedSamples;  // at either end of the range
    };

    Level measure(const std::string& path) {
        const RawPlay play = playToRaw("audioconvert ! audio/x-raw,format=S16LE,channels=2", path);
        EXPECT_TRUE(play.ended) << play.error;
        const std::vector<int16_t> samples = play.samples16();
        double sum = 0;
        size_t clipped = 0;
        for (const int16_t sample : samples) {
            clipped += sample == INT16_MAX || sample == INT16_MIN;
            sum += double(sample) / 32768.0 * double(sample) / 32768.0;
        }
        const size_t count = samples.size();
        return {count ? 10 * std::log10(sum / double(count) + 1e-12) : -120, clipped};
    }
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
