// The engine's own readers of file headers and metafiles, on hand-made bytes.
#include "TestMedia.h"
#include "engine/gst/LegacyText.h"
#include "engine/gst/Metafile.h"
#include "engine/gst/MidiFile.h"
#include "engine/gst/MpegAudioHeader.h"
#include "engine/gst/RealAudioHeader.h"
#include "engine/gst/RealMediaHeader.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace wavelon {
namespace {

using testmedia::ToneTags;

TEST(MetafileParsingTest, FirstPlayableEntry) {
    const std::set<std::string> existing = {"/m/a.mp3", "/m/sub/b c.wma", "/abs/x.ra", "/m/d.rm"};
    const auto exists = [&](const std::string& path) { return existing.count(path) > 0; };
    const struct {
        const char* text;
        std::optional<std::string> expected;
    } cases[] = {
        {"", std::nullopt},
        {"\r\n  \r\n# a.mp3\r\n", std::nullopt},
        {"a.mp3\r\n", "/m/a.mp3"},
        {"\xEF\xBB\xBF"
         "a.mp3",
         "/m/a.mp3"},
        {"  sub/b c.wma  \n", "/m/sub/b c.wma"},
        {"missing.mp3\n/abs/x.ra\na.mp3", "/abs/x.ra"},
        {"rtsp://host/a.mp3\npnm://host/a.mp3\nd.rm", "/m/d.rm"},
        {"rtsp://host/a.mp3\nHTTP://host:8000/live\nd.rm", "HTTP://host:8000/live"},
        {"https://host/a b\nd.rm", "/m/d.rm"},
        {"file:///m/sub/b%20c.wma", "/m/sub/b c.wma"},
        {"file://localhost/abs/x.ra", "/abs/x.ra"},
        {"file://elsewhere/abs/x.ra", std::nullopt},
        {"C:\\music\\a.mp3\na.mp3", "/m/a.mp3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(firstPlayableEntry(c.text, "/m", exists), c.expected) << c.text;
    }
}

TEST(MetafileParsingTest, RecognisedByExtensionOnly) {
    EXPECT_TRUE(isMetafilePath("/a/list.ram"));
    EXPECT_TRUE(isMetafilePath("/a/list.RMM"));
    EXPECT_FALSE(isMetafilePath("/a/song.rm"));
    EXPECT_FALSE(isMetafilePath("/a.ram/song"));
    EXPECT_FALSE(isMetafilePath("/a/ram"));
}

TEST(MidiFileTest, TagsFromTrackNameAndCopyright) {
    const auto smf = testmedia::midiTune(1, 440, {"Song", "", "(c) me"});
    const FileTags tags = readMidiTags(smf);
    EXPECT_EQ(tags.title, "Song");
    EXPECT_EQ(tags.rights, "(c) me");
    EXPECT_EQ(readMidiTags(testmedia::midiTune(1, 440, {})).title, "");
}

TEST(MidiFileTest, DamagedFilesGiveWhatIsReadableAndNeverOverrun) {
    const auto smf = testmedia::midiTune(1, 440, {"Song", "", "(c) me"});
    for (size_t length = 0; length < smf.size(); ++length) {
        const Bytes cut(smf.begin(), smf.begin() + long(length));
        const FileTags tags = readMidiTags(cut);
        EXPECT_TRUE(tags.title.empty() || tags.title == "Song") << length;
    }
    Bytes lying = smf;
    lying[25] = 0x7F;  // the track name claims 127 bytes, more than the track holds
    EXPECT_EQ(readMidiTags(lying).title, "");
}

TEST(MidiFileTest, RiffMidiUnwrapsTheInnerFileAndInfoTexts) {
    const auto smf = testmedia::midiTune(1, 440, {});
    const auto riff = testmedia::riffMidi(smf, {"곡", "가수", "권리"});
    const auto unwrapped = unwrapRiffMidi(riff);
    ASSERT_TRUE(unwrapped);
    EXPECT_EQ(unwrapped->smf, smf);
    EXPECT_EQ(unwrapped->tags.title, "곡");
    EXPECT_EQ(unwrapped->tags.author, "가수");
    EXPECT_EQ(unwrapped->tags.rights, "권리");

    Bytes notMidi = riff;
    notMidi[20] = 'X';  // "MThd" inside the data chunk broken
    EXPECT_FALSE(unwrapRiffMidi(notMidi));
    for (size_t length = 0; length < riff.size(); length += 7) {
        unwrapRiffMidi(Bytes(riff.begin(), riff.begin() + long(length)));  // must not overrun
    }
}

TEST(RealAudioHeaderTest, Version3TextsAndBitRate) {
    const Bytes frames(20 * 10, 0);
    const auto file = testmedia::realAudio1File(frames, {"T", "Au", "Ri"});
    EXPECT_TRUE(isRealAudioFile(file));
    const auto tags = readRealAudio3Header(file);
    ASSERT_TRUE(tags);
    EXPECT_EQ(tags->title, "T");
    EXPECT_EQ(tags->author, "Au");
    EXPECT_EQ(tags->rights, "Ri");
    EXPECT_EQ(tags->bitRate, 8000);
    EXPECT_FALSE(readRealAudio3Header(Bytes(file.begin(), file.begin() + 30)));
    Bytes version4 = file;
    version4[5] = 4;
    EXPECT_FALSE(readRealAudio3Header(version4));
}

TEST(RealMediaHeaderTest, IndexOffsetDecidesSeeking) {
    Bytes head = {'.', 'R', 'M', 'F', 0, 0, 0, 18, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4};
    Bytes prop = {'P', 'R', 'O', 'P', 0, 0, 0, 50, 0, 0};
    prop.resize(50, 0);
    head.insert(head.end(), prop.begin(), prop.end());
    EXPECT_TRUE(isRealMediaFile(head));
    EXPECT_FALSE(realMediaHasIndex(head));
    head[18 + 38 + 3] = 0x40;  // an index at 0x40
    EXPECT_TRUE(realMediaHasIndex(head));
    EXPECT_TRUE(realMediaHasIndex(Bytes(head.begin(), head.begin() + 30)))
        << "unknown: left to the demuxer";
}

TEST(MpegAudioHeaderTest, BitRateOfTheFirstFrame) {
    const struct {
        Bytes header;
        std::optional<int32_t> bitRate;
    } cases[] = {
        {{0xFF, 0xFB, 0x90, 0x64}, 128000},        // MPEG-1 layer III
        {{0xFF, 0xFD, 0xA4, 0x00}, 192000},        // MPEG-1 layer II
        {{0xFF, 0xFF, 0x44, 0x00}, 128000},        // MPEG-1 layer I
        {{0xFF, 0xF3, 0x80, 0x00}, 64000},         // MPEG-2 layer III
        {{0xFF, 0xE3, 0x40, 0x00}, 32000},         // MPEG-2.5 layer III
        {{0xFF, 0xFB, 0x00, 0x00}, std::nullopt},  // free format
        {{0xFF, 0xFB, 0xF0, 0x00}, std::nullopt},  // bad index
        {{0xFF, 0xFB, 0x9C, 0x00}, std::nullopt},  // reserved sample rate
        {{0xFF, 0xF9, 0x90, 0x00}, std::nullopt},  // reserved layer
        {{0xFF, 0xEB, 0x90, 0x00}, std::nullopt},  // reserved version
        {{'I', 'D', '3', 4}, std::nullopt},       {{0xFF}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mpegAudioBitRate(c.header), c.bitRate) << int(c.header.size());
}

Bytes withTagFrame(const char* id, const Bytes& fields) {
    Bytes frame = {0xFF, 0xFB, 0x90, 0x64};  // 128 kbit/s, 44.1 kHz, joint stereo
    frame.resize(id[0] == 'V' ? 36 : 4 + 32, 0);
    frame.insert(frame.end(), id, id + 4);
    frame.insert(frame.end(), fields.begin(), fields.end());
    frame.resize(64, 0);
    return frame;
}

TEST(MpegAudioHeaderTest, VariableRateHeadersGiveTheAverage) {
    // 1000 frames of 1152 samples at 44.1 kHz in 400,000 bytes
    const Bytes counts = {0, 0, 0, 3, 0, 0, 0x03, 0xE8, 0, 0x06, 0x1A, 0x80};
    EXPECT_EQ(mpegAudioBitRate(withTagFrame("Xing", counts)), 122500);
    EXPECT_EQ(mpegAudioBitRate(withTagFrame("Info", counts)), 128000)
        << "LAME's mark of a constant rate";
    EXPECT_EQ(mpegAudioBitRate(withTagFrame("Xing", {0, 0, 0, 1, 0, 0, 0x03, 0xE8})), std::nullopt);
    const Bytes vbri = {0, 1, 0, 0, 0, 0, 0, 0x06, 0x1A, 0x80, 0, 0, 0x03, 0xE8};
    EXPECT_EQ(mpegAudioBitRate(withTagFrame("VBRI", vbri)), 122500);
}

TEST(MpegAudioHeaderTest, Id3v2TagSize) {
    EXPECT_EQ(id3v2TagSize({'I', 'D', '3', 3, 0, 0, 0, 0, 0x02, 0x01}), 10u + 257u);
    EXPECT_EQ(id3v2TagSize({'I', 'D', '3', 4, 0, 0x10, 0, 0, 0, 5}), 10u + 5u + 10u)
        << "with a footer";
    EXPECT_EQ(id3v2TagSize({'I', 'D', '3', 3, 0, 0, 0x80, 0, 0, 0}), 0u) << "not synchsafe";
    EXPECT_EQ(id3v2TagSize({0xFF, 0xFB, 0x90, 0x64, 0, 0, 0, 0, 0, 0}), 0u);
}

TEST(LegacyTextTest, Utf8KeptCp949ConvertedLatin1AsLastResort) {
    EXPECT_EQ(textFromLegacyBytes("plain"), "plain");
    EXPECT_EQ(textFromLegacyBytes("노래"), "노래");
    EXPECT_EQ(textFromLegacyBytes("\xB3\xEB\xB7\xA1"), "노래");  // CP949
    EXPECT_EQ(textFromLegacyBytes("caf\xE9"), "caf\xC3\xA9");
}

}  // namespace
}  // namespace wavelon
