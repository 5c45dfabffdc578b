// WMA 1 and 2 play through the engine to the whole tone at its level and pitch, in the
// clip's own channels and rate.
#include "EngineFixture.h"

#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace wavelon::enginetest {
namespace {

struct WmaCase {
    const char* codec;
    int rate;
    int channels;
};

int64_t fileSize(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? -1 : int64_t(size);
}

class WmaDecoderTest : public ::testing::TestWithParam<WmaCase> {};

TEST_P(WmaDecoderTest, PlaysTheWholeToneAtItsLevelAndPitch) {
    const WmaCase& c = GetParam();
    const std::string path = scratchDir() + "/tone.wma";
    // one expression a channel: ffmpeg's own mono-to-stereo mix would lower the level
    const std::string sine = "0.5*sin(2*PI*440*t)";
    const std::string command =
        "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i 'aevalsrc=" + sine +
        (c.channels == 2 ? "|" + sine : "") + ":s=" + std::to_string(c.rate) + ":d=2' -c:a " +
        c.codec + " -b:a 64k -f asf '" + path + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    // what the engine hands its sink, as fast as it decodes, in the clip's own layout
    QTemporaryDir dir;
    const std::string raw = dir.filePath(QStringLiteral("out.raw")).toStdString();
    GstPlaybackEngine engine("audioconvert ! audio/x-raw,format=F32LE,layout=interleaved,rate=" +
                             std::to_string(c.rate) + ",channels=" + std::to_string(c.channels) +
                             " ! filesink location=\"" + raw + "\"");
    RecordingListener listener;
    engine.setListener(&listener);
    bool stereo = false;
    listener.onClosed = [&] { stereo = engine.isStereo(); };
    engine.setPath(path);
    engine.start();
    ASSERT_TRUE(runWhileAdvancing([&] { return listener.count(EngineEvent::Closed) == 1; },
                                  [&] { return fileSize(raw); }))
        << engine.lastError();
    EXPECT_EQ(listener.count(EngineEvent::Failed), 0);
    EXPECT_EQ(stereo, c.channels == 2);

    const testmedia::Bytes bytes = testmedia::readBytes(raw);
    std::vector<float> samples;  // the first channel
    const size_t frameBytes = sizeof(float) * size_t(c.channels);
    for (size_t at = 0; at + frameBytes <= bytes.size(); at += frameBytes) {
        float sample;
        std::memcpy(&sample, bytes.data() + at, sizeof sample);
        samples.push_back(sample);
    }
    // the encoder pads the last block, and the decoder's first block is lead-in
    EXPECT_NEAR(double(samples.size()), 2.0 * c.rate, 0.05 * c.rate);
    ASSERT_GT(samples.size(), size_t(c.rate));
    // over the middle second: a sine at half of full scale, rising through zero 440 times
    double sum = 0;
    int crossings = 0;
    const size_t begin = samples.size() / 4, end = begin + size_t(c.rate);
    for (size_t i = begin; i < end; ++i) {
        sum += double(samples[i]) * samples[i];
        crossings += samples[i - 1] < 0 && samples[i] >= 0;
    }
    EXPECT_NEAR(std::sqrt(sum / double(c.rate)), 0.5 / std::sqrt(2.0), 0.02);
    EXPECT_NEAR(crossings, 440, 3);
}

INSTANTIATE_TEST_SUITE_P(Versions, WmaDecoderTest,
                         ::testing::Values(WmaCase{"wmav2", 44100, 2}, WmaCase{"wmav1", 22050, 1}),
                         [](const auto& info) {
                             const WmaCase& c = info.param;
                             return std::string(c.codec) + "_" + std::to_string(c.rate) + "_" +
                                    std::to_string(c.channels);
                         });

}  // namespace
}  // namespace wavelon::enginetest
