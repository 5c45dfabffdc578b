// The engine's own readers of file headers and metafiles, on hand-made bytes.
#include "TestMedia.h"
#include "engine/gst/LegacyText.h"
#include "engine/gst/Metafile.h"
#include "engine/gst/MidiFile.h"
#include "engine/gst/MpegAudioHeader.h"
#include "engine/gst/RealAudioHeader.h"
#include "engine/gst/RealMediaHeader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <set>
#include <tuple>

namespace wavelon {
namespace {

using testmedia::ToneTags;

TEST(MetafileParsingTest, FirstPlayableEntry) {
    // These are full paths, so an entry such as "a.mp3" is found only after it has been joined to
    // the metafile's folder "/m".
    const std::set<std::string> existing = {"/m/a.mp3", "/m/sub/b c.wma", "/abs/x.ra", "/m/d.rm"};
    const auto exists = [&](const std::string& path) { return existing.count(path) > 0; };
    // An entry that can't be played is passed over and the next line tried: a comment, a missing
    // file, an rtsp or pnm address, a Windows path or an address with a space in it. An http
    // address is taken without asking whether it exists and keeps its spelling, while a file
    // address loses its scheme and has %20 decoded. With nothing left the answer is nullopt.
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

// Case doesn't matter, and only a dot in the last path component counts: "/a.ram/song" has its dot
// in a folder's name and "/a/ram" has none.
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

// A title is reported whole or not at all, so a name cut in the middle must not come back as "So".
TEST(MidiFileTest, DamagedFilesGiveWhatIsReadableAndNeverOverrun) {
    const auto smf = testmedia::midiTune(1, 440, {"Song", "", "(c) me"});
    // Cuts the file at each length from 0 up to one byte short, so the end falls once inside each
    // field of the headers and events.
    for (size_t length = 0; length < smf.size(); ++length) {
        const Bytes cut(smf.begin(), smf.begin() + long(length));
        const FileTags tags = readMidiTags(cut);
        EXPECT_TRUE(tags.title.empty() || tags.title == "Song") << length;
    }
    Bytes lying = smf;
    // Byte 25 follows from the layout: 14 bytes of header chunk, 8 of track header, then the delta
    // time at 22, FF at 23, the event type at 24 and its length at 25.
    lying[25] = 0x7F;  // the track name claims 127 bytes, more than the track holds
    EXPECT_EQ(readMidiTags(lying).title, "");
}

TEST(MidiFileTest, RiffMidiUnwrapsTheInnerFileAndInfoTexts) {
    const auto smf = testmedia::midiTune(1, 440, {});
    const auto riff = testmedia::riffMidi(smf, {"곡", "가수", "권리"});
    const auto unwrapped = unwrapRiffMidi(riff);
    ASSERT_TRUE(unwrapped);
    // The inner file must come out byte for byte, without the RIFF headers or the texts stored
    // beside it.
    EXPECT_EQ(unwrapped->smf, smf);
    EXPECT_EQ(unwrapped->tags.title, "곡");
    EXPECT_EQ(unwrapped->tags.author, "가수");
    EXPECT_EQ(unwrapped->tags.rights, "권리");

    Bytes notMidi = riff;
    // The inner file starts at byte 20, after "RIFF", a size, "RMID", "data" and another size,
    // four bytes each.
    notMidi[20] = 'X';  // "MThd" inside the data chunk broken
    EXPECT_FALSE(unwrapRiffMidi(notMidi));
    // A step of 7 keeps the loop short and still ends at different places within the four-byte
    // fields. The result is ignored, since a cut file may or may not unwrap; only the reading
    // itself is exercised.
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
    // 30 bytes still hold the signature and version but not the whole header, and a partial header
    // gives no tags at all.
    EXPECT_FALSE(readRealAudio3Header(Bytes(file.begin(), file.begin() + 30)));
    Bytes version4 = file;
    // The version is a big-endian 16-bit number after the four signature bytes, so byte 5 is its
    // low half.
    version4[5] = 4;
    EXPECT_FALSE(readRealAudio3Header(version4));
}

TEST(RealMediaHeaderTest, IndexOffsetDecidesSeeking) {
    // The file header is 18 bytes: the id, its size 18, a 16-bit version, the file version and a
    // count of 4 headers. PROP therefore starts at byte 18.
    Bytes head = {'.', 'R', 'M', 'F', 0, 0, 0, 18, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4};
    Bytes prop = {'P', 'R', 'O', 'P', 0, 0, 0, 50, 0, 0};
    // The chunk must be as long as its size field says, 50 bytes. The zeros also make the index
    // offset 0, which means there is no index.
    prop.resize(50, 0);
    head.insert(head.end(), prop.begin(), prop.end());
    EXPECT_TRUE(isRealMediaFile(head));
    EXPECT_FALSE(realMediaHasIndex(head));
    // The index offset is a big-endian 32-bit field at byte 38 of PROP, and + 3 reaches its lowest
    // byte, so the value becomes exactly 0x40.
    head[18 + 38 + 3] = 0x40;  // an index at 0x40
    EXPECT_TRUE(realMediaHasIndex(head));
    // 30 bytes end 12 bytes into PROP, before the index offset. A field that can't be read must
    // not rule out seeking, so the answer is true here, unlike for an offset that is read as 0.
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

// Builds the start of a first frame that carries a variable rate header. `id` must have four
// characters, and `fields` is what follows the id, already in big-endian order.
Bytes withTagFrame(const char* id, const Bytes& fields) {
    Bytes frame = {0xFF, 0xFB, 0x90, 0x64};  // 128 kbit/s, 44.1 kHz, joint stereo
    // VBRI stands at a fixed 32 bytes after the frame header, Xing right after the side
    // information. For MPEG-1 stereo that is 32 bytes too, so both land at 36 here.
    frame.resize(id[0] == 'V' ? 36 : 4 + 32, 0);
    frame.insert(frame.end(), id, id + 4);
    frame.insert(frame.end(), fields.begin(), fields.end());
    // Only ever grows the frame: 36 + 4 + 14 bytes of VBRI fields make 54, the longest used here.
    frame.resize(64, 0);
    return frame;
}

TEST(MpegAudioHeaderTest, VariableRateHeadersGiveTheAverage) {
    // 1000 frames of 1152 samples at 44.1 kHz in 400,000 bytes
    const Bytes counts = {0, 0, 0, 3, 0, 0, 0x03, 0xE8, 0, 0x06, 0x1A, 0x80};
    // Flags 3 announce a frame count and a byte count. 1000 * 1152 / 44100 is about 26.12 s, and
    // 400,000 * 8 bits over that time is exactly 122,500 bit/s, not the 128,000 of the frame's own
    // header.
    EXPECT_EQ(mpegAudioBitRate(withTagFrame("Xing", counts)), 122500);
    // With the frame count alone no average can be had. The result is empty rather than the first
    // frame's 128,000, which says nothing about a variable rate.
    EXPECT_EQ(mpegAudioBitRate(withTagFrame("Xing", {0, 0, 0, 1, 0, 0, 0x03, 0xE8})), std::nullopt);
    // VBRI has three 16-bit fields first, then the bytes before the frames, the other way round
    // from Xing.
    const Bytes vbri = {0, 1, 0, 0, 0, 0, 0, 0x06, 0x1A, 0x80, 0, 0, 0x03, 0xE8};
    EXPECT_EQ(mpegAudioBitRate(withTagFrame("VBRI", vbri)), 122500);
}

// An Info frame marks a constant rate, but has the rate that makes it long enough for its
// tag: the frame after it has the sound's rate.
TEST(MpegAudioHeaderTest, InfoFrameGivesTheRateOfTheFrameAfterIt) {
    // Joins an Info frame of `length` bytes to the header of the next one. `length` must be what
    // the Info header itself works out to, because the next header is looked for there: 72 * 56000
    // / 22050 gives 182 bytes, 183 when padded, and 144 * 128000 / 44100 gives 417.
    const auto infoThen = [](Bytes info, size_t length, const Bytes& next) {
        const bool mpeg1 = info[1] & 0x08;
        // Channel mode 3, the top two bits of the fourth byte, is mono. It has shorter side
        // information, so the Info id moves forward.
        const bool mono = info[3] >> 6 == 3;
        info.resize(4 + (mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17)), 0);  // the side information
        info.insert(info.end(), {'I', 'n', 'f', 'o', 0, 0, 0, 0x0F});
        info.resize(length, 0);
        info.insert(info.end(), next.begin(), next.end());
        return info;
    };
    const Bytes mpeg2Info = {0xFF, 0xF3, 0x70, 0xC0};   // 56 kbit/s, 22.05 kHz, mono
    const Bytes mpeg2Sound = {0xFF, 0xF3, 0x40, 0xC4};  // 32 kbit/s
    // The following frame counts only if it has a valid header with the same sample rate: 0x44 in
    // place of 0x40 keeps 32 kbit/s but changes the sample rate, so it is refused.
    const struct {
        Bytes head;
        std::optional<int32_t> bitRate;
    } cases[] = {
        {infoThen(mpeg2Info, 182, mpeg2Sound), 32000},
        {infoThen({0xFF, 0xF3, 0x72, 0xC0}, 183, mpeg2Sound), 32000},                // padded
        {infoThen({0xFF, 0xFB, 0x90, 0x64}, 417, {0xFF, 0xFB, 0x50, 0x64}), 64000},  // MPEG-1
        {infoThen(mpeg2Info, 182, {0xFF, 0xF3, 0x44, 0xC4}), std::nullopt},          // another rate
        {infoThen(mpeg2Info, 182, {0, 0, 0, 0}), std::nullopt},
        {infoThen(mpeg2Info, 182, {}), std::nullopt},  // the file ends
    };
    for (const auto& c : cases) EXPECT_EQ(mpegAudioBitRate(c.head), c.bitRate) << c.head.size();
}

// A first frame with a Xing or Info header and a LAME tag, as encoders write it.
struct TagFrame {
    Bytes header = {0xFF, 0xFB, 0x90, 0x64};  // MPEG-1 layer III, 44.1 kHz, joint stereo
    const char* id = "Info";
    // One bit for each optional field; tagFrame() writes just those whose bit is set, which moves
    // the LAME tag.
    uint32_t flags = 0xF;  // frames, bytes, table of contents, quality
    uint32_t frames = 40;
    const char* encoder = "Lavc59.37";
    uint32_t delay = 576;
    // Delay and padding are 12 bits each, so at most 4095. With these values 40 * 1152 - 576 -
    // 1404 leaves 44100 samples, one second of sound.
    uint32_t padding = 1404;
    // False writes a fixed wrong sum, to see whether the encoder's name alone is enough.
    bool checksum = true;
};

// CRC-16/ARC, which the LAME tag uses: it starts at 0 and takes the bits lowest first, hence the
// right shifts and the mirrored polynomial 0xA001.
uint16_t arcCrc16(const Bytes& bytes) {
    uint16_t crc = 0;
    for (uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
    }
    return crc;
}

// `sideInfo` must suit the header, 32 bytes for MPEG-1 stereo and 9 for MPEG-2 mono; another value
// puts the id where it isn't looked for.
Bytes tagFrame(const TagFrame& f, size_t sideInfo = 32) {
    Bytes frame = f.header;
    frame.resize(4 + sideInfo, 0);
    frame.insert(frame.end(), f.id, f.id + 4);
    const auto put32 = [&](uint32_t v) {
        for (int i = 3; i >= 0; --i) frame.push_back(uint8_t(v >> (8 * i)));
    };
    put32(f.flags);
    // The optional fields have no marks of their own, so their order and sizes are fixed: frames,
    // bytes, 100 bytes of contents, quality.
    if (f.flags & 1) put32(f.frames);
    if (f.flags & 2) put32(17135);
    if (f.flags & 4) frame.resize(frame.size() + 100, 1);
    if (f.flags & 8) put32(0);
    const size_t tag = frame.size();
    frame.insert(frame.end(), f.encoder, f.encoder + std::strlen(f.encoder));
    // Delay and padding stand 21 bytes into the tag whatever the length of the encoder's name,
    // which must not be longer than that.
    frame.resize(tag + 21, 0);
    // Two 12-bit numbers share three bytes: 576 is 0x240 and 1404 is 0x57C, which gives 24 05 7C.
    frame.push_back(uint8_t(f.delay >> 4));
    frame.push_back(uint8_t((f.delay & 0xF) << 4 | f.padding >> 8));
    frame.push_back(uint8_t(f.padding));
    frame.resize(tag + 34, 0);
    // The sum covers the frame from its first byte up to here, 190 bytes with the default fields,
    // so it has to be taken after they are written and before the zeros that fill the frame.
    const uint16_t crc = f.checksum ? arcCrc16(frame) : 0x1234;
    frame.push_back(uint8_t(crc >> 8));
    frame.push_back(uint8_t(crc));
    frame.resize(418, 0);
    return frame;
}

TEST(MpegAudioHeaderTest, PaddingFromTheLameTag) {
    TagFrame mpeg2;
    mpeg2.header = {0xFF, 0xF3, 0x80, 0xC0};  // MPEG-2 layer III, 22.05 kHz, mono
    mpeg2.flags = 1;
    mpeg2.encoder = "Lavf";
    // A name the reader doesn't know is accepted on the strength of a matching checksum; the copy
    // below differs only in that sum and is refused.
    TagFrame unnamed;
    unnamed.encoder = "Xyz 1.0";
    TagFrame unnamedBadSum = unnamed;
    unnamedBadSum.checksum = false;
    // The reverse: the LAME name is enough although the sum is wrong, and it alone sets `lameId`.
    TagFrame lame;
    lame.id = "Xing";
    lame.encoder = "LAME3.100";
    lame.checksum = false;
    TagFrame noTag;
    noTag.encoder = "";
    noTag.delay = noTag.padding = 0;
    noTag.checksum = false;
    // Flags 2 leave only the byte count. Without the number of frames the end of the sound can't
    // be placed, so there is no padding to give.
    TagFrame noCount;
    noCount.flags = 2;
    TagFrame noFrames;
    noFrames.frames = 0;
    TagFrame layer2;
    layer2.header = {0xFF, 0xFD, 0xA4, 0x00};
    // Kept by itself for the truncated case, which cuts it at 186 bytes. Delay and padding are
    // still inside, but the checksum at 188 is gone, and then nothing is returned.
    const Bytes cbr = tagFrame(TagFrame{});
    const struct {
        const char* name;
        Bytes frame;
        std::optional<MpegPadding> expected;
    } cases[] = {
        {"FFmpeg's Info", cbr, MpegPadding{576, 1404, 40, 1152, 44100, false}},
        {"LAME's Xing", tagFrame(lame), MpegPadding{576, 1404, 40, 1152, 44100, true}},
        {"MPEG-2 mono", tagFrame(mpeg2, 9), MpegPadding{576, 1404, 40, 576, 22050, false}},
        {"checksum holds", tagFrame(unnamed), MpegPadding{576, 1404, 40, 1152, 44100, false}},
        {"unknown, bad checksum", tagFrame(unnamedBadSum), std::nullopt},
        {"no LAME tag", tagFrame(noTag), std::nullopt},
        {"no frame count", tagFrame(noCount), std::nullopt},
        {"a count of 0", tagFrame(noFrames), std::nullopt},
        {"layer II", tagFrame(layer2), std::nullopt},
        {"header elsewhere", tagFrame(TagFrame{}, 17), std::nullopt},
        {"truncated", Bytes(cbr.begin(), cbr.begin() + 4 + 32 + 8 + 8 + 104 + 30), std::nullopt},
    };
    for (const auto& c : cases) {
        const auto padding = mpegPadding(c.frame);
        // An assertion, because the comparison below reads both optionals.
        ASSERT_EQ(padding.has_value(), c.expected.has_value()) << c.name;
        if (!padding) continue;
        EXPECT_EQ(std::make_tuple(padding->encoderDelay, padding->encoderPadding, padding->frames,
                                  padding->samplesPerFrame, padding->sampleRate, padding->lameId),
                  std::make_tuple(c.expected->encoderDelay, c.expected->encoderPadding,
                                  c.expected->frames, c.expected->samplesPerFrame,
                                  c.expected->sampleRate, c.expected->lameId))
            << c.name;
    }
}

// The sound lies at [delay + 529, frames * samples + 529 - padding) of the decoded samples.
TEST(MpegAudioHeaderTest, FrameTrims) {
    // The sound starts at 576 + 529 = 1105 and ends at 46080 + 529 - 1404 = 45205. Frame 39 covers
    // 44928 to 46080, so 875 samples come off its end.
    const MpegPadding mpeg1{576, 1404, 40, 1152, 44100, false};
    // Frames of 576 samples spread the trims over two frames each: the 1105 at the start take
    // frame 0 whole and 529 of frame 1, the 875 at the end take 299 of frame 38 and frame 39
    // whole.
    const MpegPadding mpeg2{576, 1404, 40, 576, 22050, false};
    const struct {
        const MpegPadding* padding;
        uint64_t frame;
        uint32_t start, end;
        // The samples to take off the frame's time: the whole start trim, even for frame 0, plus
        // what was cut from the ends of frames before it. For frame 39 of `mpeg2` that is 1105 +
        // 299 = 1404.
        uint64_t earlier;
    } cases[] = {
        {&mpeg1, 0, 1105, 0, 1105}, {&mpeg1, 1, 0, 0, 1105},   {&mpeg1, 39, 0, 875, 1105},
        {&mpeg1, 40, 0, 0, 1980},  // beyond the count: joined files
        {&mpeg2, 0, 576, 0, 1105},  {&mpeg2, 1, 529, 0, 1105}, {&mpeg2, 38, 0, 299, 1105},
        {&mpeg2, 39, 0, 576, 1404},  // wholly padding, its time where the sound ends
    };
    for (const auto& c : cases) {
        const MpegFrameTrim trim = mpegFrameTrim(*c.padding, c.frame);
        EXPECT_EQ(std::make_tuple(trim.startSamples, trim.endSamples, trim.earlierSamples),
                  std::make_tuple(c.start, c.end, c.earlier))
            << c.padding->samplesPerFrame << " frame " << c.frame;
    }
}

TEST(MpegAudioHeaderTest, Id3v2TagSize) {
    // The size has 7 bits to a byte, so 02 01 is 2 * 128 + 1 = 257, and the 10 bytes of the header
    // come on top.
    EXPECT_EQ(id3v2TagSize({'I', 'D', '3', 3, 0, 0, 0, 0, 0x02, 0x01}), 10u + 257u);
    EXPECT_EQ(id3v2TagSize({'I', 'D', '3', 4, 0, 0x10, 0, 0, 0, 5}), 10u + 5u + 10u)
        << "with a footer";
    EXPECT_EQ(id3v2TagSize({'I', 'D', '3', 3, 0, 0, 0x80, 0, 0, 0}), 0u) << "not synchsafe";
    EXPECT_EQ(id3v2TagSize({0xFF, 0xFB, 0x90, 0x64, 0, 0, 0, 0, 0, 0}), 0u);
}

TEST(LegacyTextTest, Utf8KeptCp949ConvertedLatin1AsLastResort) {
    EXPECT_EQ(textFromLegacyBytes("plain"), "plain");
    EXPECT_EQ(textFromLegacyBytes("노래"), "노래");
    // B3 can't begin a UTF-8 character, so these bytes fail as UTF-8 and are tried as CP949.
    EXPECT_EQ(textFromLegacyBytes("\xB3\xEB\xB7\xA1"), "노래");  // CP949
    // E9 at the end lacks the second byte that CP949 needs, so Latin-1 is left, where it is é.
    EXPECT_EQ(textFromLegacyBytes("caf\xE9"), "caf\xC3\xA9");
}

}  // namespace
}  // namespace wavelon
