// Every file type the player lists plays from start to end, with its facts.
#include "EngineFixture.h"

#include <filesystem>
#include <fstream>

namespace wavelon::enginetest {
namespace {

// Plays generated clips through a GstPlaybackEngine and compares the length, bit rate, channels
// and tag texts it reports with what was written into them. A test sets the path through
// startAndOpen, which returns once the clip is open, then waits for the facts that may come later,
// such as the length, before it checks them. Cases that no generator covers are made by patching
// the bytes of an MP3, with id3v2Size telling where its first frame starts. Metafiles are written
// as text beside the clips they name.
size_t id3v2Size(const testmedia::Bytes& bytes) {
    if (bytes.size() < 10 || bytes[0] != 'I' || bytes[1] != 'D' || bytes[2] != '3') return 0;
    // The size field holds seven bits a byte and leaves out the ten header bytes: 0, 0, 2, 1 gives
    // 2 * 128 + 1 = 257, so the first frame is at 267.
    return 10 +
           (size_t(bytes[6]) << 21 | size_t(bytes[7]) << 14 | size_t(bytes[8]) << 7 | bytes[9]);
}

// The facts expected of one file type. The last three flags tell which tag texts the type carries;
// where one is false the engine must report an empty text.
struct FormatCase {
    std::string extension;
    bool stereo;
    int32_t bitRate;  // a synthesizer has none: MIDI reports 0
    bool title, author, rights;
};

// GoogleTest prints the parameter of a failed case through this operator, so the message names the
// extension.
std::ostream& operator<<(std::ostream& out, const FormatCase& c) { return out << c.extension; }

class FormatPlaybackTest : public EngineTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FormatPlaybackTest, PlaysToTheEndWithOneOpenAndOneClose) {
    const FormatCase& c = GetParam();
    const std::string path = mediaFile(c.extension);
    ASSERT_TRUE(startAndOpen(path)) << engine.lastError();
    EXPECT_EQ(listener.events.front().location, path);
    EXPECT_NE(engine.playState(), PlayState::Stopped);
    EXPECT_FALSE(engine.canStart());

    // The length may still be 0 when the clip opens, so it is awaited before the facts are
    // compared.
    ASSERT_TRUE(runUntil([&] { return engine.lengthMs() > 0; }));
    EXPECT_NEAR(engine.lengthMs(), 1000, 100);
    EXPECT_EQ(engine.isStereo(), c.stereo);
    EXPECT_EQ(engine.bitRate(), c.bitRate);
    EXPECT_EQ(engine.clipTitle(), c.title ? kTags.title : "");
    EXPECT_EQ(engine.clipAuthor(), c.author ? kTags.artist : "");
    EXPECT_EQ(engine.clipRights(), c.rights ? kTags.copyright : "");

    ASSERT_TRUE(waitForClose());
    EXPECT_EQ(listener.count(EngineEvent::Opened), 1);
    EXPECT_EQ(listener.count(EngineEvent::Closed), 1);
    EXPECT_EQ(engine.playState(), PlayState::Stopped);
    EXPECT_TRUE(engine.canStart());
    // The texts outlive the close: a stopped engine still tells the title of the clip it played
    // last.
    EXPECT_EQ(engine.clipTitle(), c.title ? kTags.title : "");
}

INSTANTIATE_TEST_SUITE_P(AllTypes, FormatPlaybackTest,
                         ::testing::Values(FormatCase{"mp3", true, 128000, true, true, true},
                                           FormatCase{"mp2", true, 192000, false, false, false},
                                           FormatCase{"mp1", true, 128000, false, false, false},
                                           FormatCase{"wma", true, 128000, true, true, true},
                                           FormatCase{"wav", true, 1411200, true, true, true},
                                           FormatCase{"rm", true, 96000, true, true, true},
                                           FormatCase{"ra", false, 8000, true, true, true},
                                           FormatCase{"mid", true, 0, true, false, true},
                                           FormatCase{"rmi", true, 0, true, true, true}),
                         [](const auto& info) { return info.param.extension; });

using BitRateTest = EngineTest;

// The parser's running average of a constant-rate file strays a little above its rate.
TEST_F(BitRateTest, ConstantRateMp3_KeepsItsRateWhileItPlays) {
    // Four seconds of sound leave the clip still playing after the three-second wait, so the rate
    // is read in mid-play.
    ASSERT_TRUE(startAndOpen(mediaFile("mp3", 4)));
    runFor(3000);
    EXPECT_EQ(engine.bitRate(), 128000);
}

TEST_F(BitRateTest, VariableRateMp3_ReportsTheWholeFilesAverage) {
    const std::string path = scratchDir() + "/vbr.mp3";
    testmedia::writeVariableRateMp3(path, 3);
    ASSERT_TRUE(startAndOpen(path));
    ASSERT_TRUE(runUntil([&] { return engine.lengthMs() > 0; }));
    // Bytes times eight over seconds: 48000 bytes in 3000 ms make 128000. The file size also
    // counts tags and the header frame, hence the five percent of tolerance.
    const double average =
        double(std::filesystem::file_size(path)) * 8 / (engine.lengthMs() / 1000.0);
    EXPECT_NEAR(engine.bitRate(), average, average * 0.05);
}

// The Xing frame of an MPEG-1 layer III file turned into a VBRI frame of the same length
// and counts, as another encoder writes it (FFmpeg writes none).
void writeVbriInPlaceOfXing(const std::string& xingPath, const std::string& path) {
    testmedia::Bytes bytes = testmedia::readBytes(xingPath);
    const size_t at = id3v2Size(bytes);
    // The mask drops the lowest bit, which only tells whether a checksum follows, so both 0xFA and
    // 0xFB pass. A failed ASSERT leaves just this helper, before the output file is written.
    ASSERT_EQ(bytes[at + 1] & 0xFE, 0xFA) << "MPEG-1 layer III";
    constexpr size_t kKbps[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    constexpr size_t kRates[4] = {44100, 48000, 32000, 0};
    const uint8_t rates = bytes[at + 2];
    // Frame length in bytes, with the padding bit added. For a third header byte of 0x90 the index
    // 9 gives 128 kbit/s and the rate is 44100, so 144000 * 128 / 44100 = 417 after rounding down.
    const size_t length =
        144000 * kKbps[rates >> 4] / kRates[(rates >> 2) & 3] + ((rates >> 1) & 1);
    // The side information takes 17 bytes in a mono frame (channel mode 3) and 32 otherwise, after
    // the four header bytes.
    const size_t xing =
        at + 4 + ((bytes[at + 3] >> 6) == 3 ? 17 : 32);  // after the side information
    ASSERT_EQ(std::string(bytes.begin() + long(xing), bytes.begin() + long(xing) + 4), "Xing");
    // Past the name and four bytes of flags come the frame count and then the byte count. Both are
    // copied out here because the fill below wipes them.
    const testmedia::Bytes frames(bytes.begin() + long(xing) + 8, bytes.begin() + long(xing) + 12);
    const testmedia::Bytes size(bytes.begin() + long(xing) + 12, bytes.begin() + long(xing) + 16);
    // The four header bytes stay, so the frame keeps its length and the sound frames after it do
    // not move.
    std::fill(bytes.begin() + long(at) + 4, bytes.begin() + long(at + length), 0);
    testmedia::Bytes vbri = {'V', 'B', 'R', 'I', 0, 1, 0, 0, 0, 50};
    // VBRI has the byte count before the frame count, the reverse of Xing.
    vbri.insert(vbri.end(), size.begin(), size.end());
    vbri.insert(vbri.end(), frames.begin(), frames.end());
    vbri.insert(vbri.end(), {0, 0, 0, 1, 0, 2, 0, 0});                   // no table of contents
    // The 26 bytes end at offset 62 of the frame, and the shortest MPEG-1 layer III frame in the
    // tables, 32 kbit/s at 48000 Hz, has 96.
    std::copy(vbri.begin(), vbri.end(), bytes.begin() + long(at) + 36);  // whatever the channels
    testmedia::writeBytes(path, bytes);
}

// What an encoder writes into its first frame never stands for the sound frames' rate:
// an Info frame may have a rate of its own, a Xing or VBRI frame counts the whole file.
TEST_F(BitRateTest, Mp3ShowsTheRateOfItsSoundFrames) {
    const std::string dir = scratchDir();
    testmedia::writeMp3Tone(dir + "/cbr-mpeg1.mp3", 2, 44100, 2);
    testmedia::writeMp3Tone(dir + "/cbr-22k-mono.mp3", 2, 22050, 1,
                            testmedia::Mp3Kind::ConstantRate, 32);
    testmedia::writeMp3Tone(dir + "/cbr-24k-mono.mp3", 2, 24000, 1,
                            testmedia::Mp3Kind::ConstantRate, 32);
    testmedia::writeVariableRateMp3(dir + "/vbr-xing.mp3", 3);
    // Needs the Xing file written just above. The rewrite is done in place, so both files have the
    // same size and the same expected average.
    writeVbriInPlaceOfXing(dir + "/vbr-xing.mp3", dir + "/vbr-vbri.mp3");
    const struct {
        const char* name;
        int32_t bitRate;  // 0: the file's average
    } cases[] = {
        {"cbr-mpeg1.mp3", 128000}, {"cbr-22k-mono.mp3", 32000}, {"cbr-24k-mono.mp3", 32000},
        {"vbr-xing.mp3", 0},       {"vbr-vbri.mp3", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir + "/" + c.name;
        ASSERT_TRUE(startAndOpen(path)) << engine.lastError();
        ASSERT_TRUE(runUntil([&] { return engine.lengthMs() > 0; }));
        if (c.bitRate > 0) {
            EXPECT_EQ(engine.bitRate(), c.bitRate);
        } else {
            const double average =
                double(std::filesystem::file_size(path)) * 8 / (engine.lengthMs() / 1000.0);
            EXPECT_NEAR(engine.bitRate(), average, average * 0.05);
        }
        // One engine plays all the cases, so each clip is stopped before the next path is set.
        engine.stop();
    }
}

using TagTextTest = EngineTest;

// Old Korean MP3s carry ID3v1 texts in the Korean code page.
TEST_F(TagTextTest, Id3v1InCp949_IsReadAsKorean_Latin1StaysLatin1) {
    const std::string path = scratchDir() + "/v1.mp3";
    testmedia::writeTone(path, 1, 440, {});
    testmedia::Bytes bytes = testmedia::readBytes(path);
    // Without this an ID3v2 tag at the front could supply the texts instead; with no such tag the
    // size is 0 and nothing is erased.
    bytes.erase(bytes.begin(), bytes.begin() + long(id3v2Size(bytes)));
    // An ID3v1 tag is the last 128 bytes of a file: "TAG", then 30 bytes of title at 3 and 30 of
    // artist at 33, with zeros filling what a text leaves over.
    testmedia::Bytes tag(128, 0);
    const std::string fields[] = {"TAG", "\xB3\xEB\xB7\xA1", "Beyonc\xE9"};  // "노래", Latin-1 é
    std::copy(fields[0].begin(), fields[0].end(), tag.begin());
    std::copy(fields[1].begin(), fields[1].end(), tag.begin() + 3);
    std::copy(fields[2].begin(), fields[2].end(), tag.begin() + 33);
    bytes.insert(bytes.end(), tag.begin(), tag.end());
    testmedia::writeBytes(path, bytes);

    ASSERT_TRUE(startAndOpen(path));
    // Texts may arrive after the opening. The wait is for the artist, and the title from the same
    // tag is read right after it.
    ASSERT_TRUE(runUntil([&] { return !engine.clipAuthor().empty(); }, 2000));
    EXPECT_EQ(engine.clipTitle(), "노래");
    EXPECT_EQ(engine.clipAuthor(), "Beyonc\xC3\xA9");
}

class MetafileTest : public EngineTest {};

// The entries before the mp3 must each be passed over: a comment, an empty line, a network address
// and a file that does not exist. The chosen name has a space and Korean letters and is looked up
// beside the metafile, and the upper-case .RMM must be recognized too.
TEST_F(MetafileTest, PlaysTheFirstLocalEntry_RelativeToTheMetafile) {
    const std::string dir = scratchDir();
    std::filesystem::copy_file(mediaFile("mp3"), dir + "/곡 1.mp3");
    for (const char* name : {"/list.ram", "/list.RMM"}) {
        // The temporary stream is closed at the end of this statement, so the whole list is on
        // disk before the engine reads it.
        std::ofstream(dir + name) << "# a comment\r\n\r\nrtsp://example.invalid/live.rm\r\n"
                                     "missing.mp3\r\n곡 1.mp3\r\n"
                                  << mediaFile("wav") << "\r\n";
        listener.events.clear();
        ASSERT_TRUE(startAndOpen(dir + name)) << name << ": " << engine.lastError();
        EXPECT_EQ(engine.clipTitle(), kTags.title);
        // The wav carries the same title, so only the rate tells the two apart: it would give
        // 1411200.
        EXPECT_EQ(engine.bitRate(), 128000) << "the mp3, not the wav after it";
        ASSERT_TRUE(waitForClose());
    }
}

TEST_F(MetafileTest, FollowsFileUris) {
    const std::string dir = scratchDir();
    std::filesystem::copy_file(mediaFile("wma"), dir + "/a b.wma");
    std::ofstream(dir + "/uri.ram") << "file://" << dir << "/a%20b.wma\n";
    ASSERT_TRUE(startAndOpen(dir + "/uri.ram")) << engine.lastError();
    EXPECT_EQ(engine.clipAuthor(), kTags.artist);
}

}  // namespace
}  // namespace wavelon::enginetest
