// The checks that refuse impossible sizes before GStreamer's elements see them: each
// crafted file is refused, and every good file and every size a real file may give
// passes.
#include "DamagedFiles.h"
#include "EngineFixture.h"
#include "engine/gst/DamagedMedia.h"
#include "engine/gst/MidiFile.h"
#include "engine/gst/RealMediaHeader.h"

#include <gtest/gtest.h>

namespace wavelon::enginetest {
namespace {

using testmedia::apeFooter;
using testmedia::Bytes;
using testmedia::cat;
using testmedia::put32;
using testmedia::text;

// Builds a MIDI file whose header always states the true number of tracks. The header takes 14
// bytes and each track has an 8-byte head, so in a file of one track the id MTrk is at 14, the
// length at 18 and the events start at 22.
Bytes midi(uint16_t format, uint16_t division, std::initializer_list<Bytes> tracks) {
    Bytes file = text("MThd");
    put32(file, 6, true);
    for (const uint16_t field : {format, uint16_t(tracks.size()), division}) {
        // High byte first, as MIDI stores its numbers; 480 becomes 01 E0.
        file.push_back(uint8_t(field >> 8));
        file.push_back(uint8_t(field));
    }
    for (const Bytes& track : tracks) {
        file = cat({file, text("MTrk")});
        put32(file, uint32_t(track.size()), true);
        file = cat({file, track});
    }
    return file;
}

// MIDI's variable-length number: seven bits a byte, the high bit set on all bytes but the last.
// 200 gives 81 48, and 0 still gives one byte.
Bytes varLength(uint32_t value) {
    Bytes out{uint8_t(value & 0x7F)};
    while (value >>= 7) out.insert(out.begin(), uint8_t(0x80 | (value & 0x7F)));
    return out;
}

// a note held for `ticks`, then the end of the track
Bytes noteTrack(uint32_t ticks) {
    // Each event is preceded by its delta time: the note starts at 0, ends after `ticks`, and the
    // end-of-track event follows at once.
    return cat(
        {{0x00, 0x90, 0x3C, 0x40}, varLength(ticks), {0x80, 0x3C, 0x40, 0x00, 0xFF, 0x2F, 0x00}});
}

// A tempo event in microseconds a quarter, with a delta time of 0 so that it can be put before
// other events. Three bytes hold the value: 600000 is 09 27 C0, and 0xFFFFFF is the most that
// fits.
Bytes tempo(uint32_t microseconds) {
    return {0x00,
            0xFF,
            0x51,
            0x03,
            uint8_t(microseconds >> 16),
            uint8_t(microseconds >> 8),
            uint8_t(microseconds)};
}

// 96 ticks a quarter at the default 120 a minute: 192 ticks a second
constexpr uint32_t kTicksAnHour = 192 * 3600;

// The time limit is tried from both sides, at 23 and 25 hours. In the slow-tempo row a quarter
// lasts about 16.8 seconds, so 5500 of them make some 25.6 hours, while at the default tempo they
// would take 46 minutes: the check has to apply the tempo. In the SMPTE rows the high byte is the
// negated frame rate, E7 for 25, and the low byte the ticks a frame.
TEST(MidiDamageTest, RefusesImpossibleSizesOnly) {
    const Bytes track = noteTrack(96);
    const struct {
        const char* name;
        Bytes smf;
        bool damaged;
    } cases[] = {
        {"good", midi(0, 96, {track}), false},
        {"two tracks of format 1",
         midi(1, 480, {cat({tempo(600000), {0x00, 0xFF, 0x2F, 0x00}}), track}), false},
        {"SMPTE, 25 frames of 40 ticks", midi(0, 0xE728, {track}), false},
        {"23 hours", midi(0, 96, {noteTrack(23 * kTicksAnHour)}), false},
        {"a sysex cut short at the track's end", midi(0, 96, {{0x00, 0xF0, 0x05, 0x01}}), false},
        {"trailing bytes shorter than a chunk", cat({midi(0, 96, {track}), {0, 0, 0}}), false},
        {"header chunk past the end: not MIDI at all", text("MThd but nothing else"), false},
        {"division 0", midi(0, 0, {track}), true},
        {"SMPTE with 0 ticks a frame", midi(0, 0xE700, {track}), true},
        {"tempo 0", midi(0, 96, {cat({tempo(0), track})}), true},
        {"tempo 0 in the second track", midi(1, 96, {track, cat({tempo(0), track})}), true},
        {"25 hours", midi(0, 96, {noteTrack(25 * kTicksAnHour)}), true},
        {"25 hours from a slow tempo", midi(0, 96, {cat({tempo(0xFFFFFF), noteTrack(5500 * 96)})}),
         true},
        {"a system byte", midi(0, 96, {{0x00, 0xF8}}), true},
        {"a system byte after the end of the track",
         midi(0, 96, {cat({track, {0x00, 0xF2, 0x00}})}), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(midiDamage(c.smf).has_value(), c.damaged) << c.name;
    }
    // Byte 21 is the lowest byte of the first track's length, so the track now claims one byte
    // beyond the end of the file.
    Bytes pastEnd = midi(0, 96, {track});
    pastEnd[21] += 1;  // the track's length, one more than there is
    EXPECT_TRUE(midiDamage(pastEnd).has_value());
}

// The size counts the 8 bytes of id and size as well, so 18 makes 18 bytes in all, padded with
// zeros. A size below 8 is written as given but the head stays whole, which lets size 0 be tested.
Bytes chunk(const char* id, uint32_t size) {
    Bytes out = text(id);
    put32(out, size, true);
    out.resize(std::max<size_t>(size, 8));
    return out;
}

// Other chunks may come before PROP, but the data may not. A PROP of 50 bytes passes and one of 40
// is refused even though its stated size matches its length.
TEST(RealMediaDamageTest, NeedsAWholePropertiesChunkBeforeTheData) {
    const Bytes fileHeader = chunk(".RMF", 18);
    const Bytes data = chunk("DATA", 18);
    const struct {
        const char* name;
        Bytes file;
        bool damaged;
    } cases[] = {
        {"good", cat({fileHeader, chunk("PROP", 50), chunk("MDPR", 40), data}), false},
        {"contents first", cat({fileHeader, chunk("CONT", 30), chunk("PROP", 50), data}), false},
        {"data cut short", cat({fileHeader, chunk("PROP", 50), chunk("DATA", 1000)}), false},
        {"file header only", fileHeader, true},
        {"unknown id for PROP", cat({fileHeader, chunk("XPRO", 50), data}), true},
        {"PROP of size 0", cat({fileHeader, chunk("PROP", 0), data}), true},
        {"PROP short of its fields", cat({fileHeader, chunk("PROP", 40), data}), true},
        {"data before PROP", cat({fileHeader, data, chunk("PROP", 50)}), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(realMediaDamage(c.file, c.file.size()).has_value(), c.damaged) << c.name;
    }
    // The file header takes 18 bytes, so PROP's id is at 18 and its size at 22; setting the top
    // byte turns 50 into 0xFF000032.
    Bytes huge = cat({fileHeader, chunk("PROP", 50), data});
    huge[18 + 4] = 0xFF;  // PROP's size, far past the end
    EXPECT_TRUE(realMediaDamage(huge, huge.size()).has_value());
}

// The tag's size counts items and the 32-byte footer but not the header, so 32 is the least and 31
// is refused. With a header, size 100 needs 132 bytes: 100 before the footer just fit, 99 do not.
TEST(ApeTagDamageTest, SizeFromFooterToAtMostTheFileStart) {
    const Bytes audio(1000, 0xAA);
    Bytes id3v1 = text("TAG");
    // An ID3v1 tag is 128 bytes at the very end, so an APE footer before it ends 128 bytes from
    // the end.
    id3v1.resize(128);
    const struct {
        const char* name;
        Bytes file;
        bool damaged;
    } cases[] = {
        {"no tag", audio, false},
        {"footer only", apeFooter(32, false), false},
        {"items and footer", cat({audio, apeFooter(100, false)}), false},
        {"header, items and footer, the whole file", cat({Bytes(100), apeFooter(100, true)}),
         false},
        {"before an ID3v1 tag", cat({audio, apeFooter(100, true), id3v1}), false},
        {"size 0", cat({audio, apeFooter(0, false)}), true},
        {"size 31", cat({audio, apeFooter(31, false)}), true},
        {"past the start", cat({Bytes(99), apeFooter(100, true)}), true},
        {"size 0xFFFFFFF0", cat({audio, apeFooter(0xFFFFFFF0, false)}), true},
        {"size 0 before an ID3v1 tag", cat({audio, apeFooter(0, false), id3v1}), true},
    };
    for (const auto& c : cases) {
        // 160 bytes hold the 32-byte footer and an ID3v1 tag after it; a shorter file is passed
        // whole.
        const size_t tail = std::min<size_t>(c.file.size(), 160);
        const Bytes end(c.file.end() - long(tail), c.file.end());
        // The full size goes along because the tail alone cannot show whether a tag reaches back
        // past the start of the file.
        EXPECT_EQ(apeTagDamage(end, c.file.size()).has_value(), c.damaged) << c.name;
    }
}

// findDamage takes a path, so crafted bytes have to be on disk first.
std::string written(const std::string& name, const Bytes& bytes) {
    const std::string path = scratchDir() + "/" + name;
    testmedia::writeBytes(path, bytes);
    return path;
}

// Each tag is a 10-byte header and a body of zeros. The size has seven bits a byte and just the
// two low bytes are filled, so 1000 becomes 7 and 104, and bodySize must stay below 16384.
Bytes id3v2Tags(int count, uint32_t bodySize = 14) {
    Bytes tags;
    for (int i = 0; i < count; ++i) {
        tags =
            cat({tags,
                 {'I', 'D', '3', 4, 0, 0, 0, 0, uint8_t(bodySize >> 7), uint8_t(bodySize & 0x7F)},
                 Bytes(bodySize)});
    }
    return tags;
}

TEST(FindDamageTest, ID3v2TagsBackToBackUpToAFew) {
    const Bytes mp3 = testmedia::readBytes(mediaFile("mp3"));  // its tags make one more
    // Seven tags and the file's own make eight, which pass; one more is refused.
    EXPECT_FALSE(findDamage(written("eight.mp3", cat({id3v2Tags(7), mp3}))));
    EXPECT_TRUE(findDamage(written("nine.mp3", cat({id3v2Tags(8), mp3}))));
    const Bytes tag = id3v2Tags(1, 1000);
    // The whole tag is 10 + 1000 bytes, so the 999 kept end 11 bytes before its stated end.
    EXPECT_TRUE(findDamage(written("past.mp3", Bytes(tag.begin(), tag.begin() + 999))));
}

TEST(FindDamageTest, EveryCraftedFileIsDamaged_EveryGoodFileIsNot) {
    // The crafted files are derived from good ones, and the good types are checked below, so a
    // refusal comes from the damage and not from the material.
    const auto crafted = testmedia::damagedFiles(testmedia::readBytes(mediaFile("mp3")),
                                                 testmedia::readBytes(mediaFile("rm")));
    for (const auto& file : crafted) {
        EXPECT_TRUE(findDamage(written(file.name, file.bytes))) << file.name;
    }
    for (const char* type : {"mp3", "mp2", "mp1", "wma", "wav", "rm", "ra", "flac", "ogg", "opus",
                             "m4a", "mid", "rmi"}) {
        // Compared with nullopt rather than tested as a bool, since a good file must yield no
        // damage at all.
        EXPECT_EQ(findDamage(mediaFile(type)), std::nullopt) << type;
    }
}

}  // namespace
}  // namespace wavelon::enginetest
