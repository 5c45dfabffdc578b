#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wavelon::testmedia {

using Bytes = std::vector<uint8_t>;

struct ToneTags {
    std::string title;
    std::string artist;
    std::string copyright;
};

// Writes a tone of `seconds` in the format named by the path's extension: mp3, mp2,
// wma, wav, rm (AC-3), flac, ogg (Vorbis), opus, m4a (AAC; ffmpeg encodes those), mp1, ra, mid, rmi
// (written here). The tone is a sine at half of full scale; MIDI plays it as re-struck piano chords
// over a bass, and the MPEG layer I writer puts it in one subband, so its pitch there is fixed (750
// Hz). Throws std::runtime_error when the file cannot be made.
void writeTone(const std::string& path, double seconds, double frequency = 440,
               const ToneTags& tags = {});

// An MP3 of the tone as FFmpeg's LAME encoder makes it, mono or stereo at `sampleRate` (MPEG-2
// below 32 kHz): at a constant rate with an Info header and its LAME tag, at a variable rate with
// a Xing header and the tag, or at a constant rate with neither. The constant rate is `kbps`, or
// 64 kbit/s mono and 128 kbit/s stereo where it is 0.
enum class Mp3Kind { ConstantRate, VariableRate, NoHeader };
void writeMp3Tone(const std::string& path, double seconds, int sampleRate, int channels,
                  Mp3Kind kind = Mp3Kind::ConstantRate, int kbps = 0);

// An MP3 of silence up to `onset` seconds, then the tone (stereo, 44.1 kHz).
void writeMp3Onset(const std::string& path, double seconds, double onset);

// An MP3 of noise fading to silence at a variable rate, with LAME's Xing header.
void writeVariableRateMp3(const std::string& path, double seconds);

// A standard MIDI file (format 0) of piano chords on `frequency`'s note over a bass; the title is
// the track name, the copyright a copyright meta event.
Bytes midiTune(double seconds, double frequency, const ToneTags& tags);

// The RIFF "RMID" form of a standard MIDI file, with an INFO list for the tags.
Bytes riffMidi(const Bytes& smf, const ToneTags& tags);

// MPEG-1 layer I, 48 kHz stereo, 128 kbit/s, a constant in the lowest subband.
Bytes layerOneTone(double seconds);

// RealAudio 1.0 (14.4) frames, 20 bytes each, inside the version 3 ".ra" header.
Bytes realAudio1File(const Bytes& frames, const ToneTags& tags);

// A FLAC tone whose stream description (STREAMINFO) is all zeros: its type is plain, and
// GStreamer's parser fails to decode it.
void writeDamagedFlac(const std::string& path);

void writeBytes(const std::string& path, const Bytes& bytes);
Bytes readBytes(const std::string& path);

}  // namespace wavelon::testmedia
