#include "TestMedia.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

// POSIX leaves this declaration to the program; run() hands the child the same environment.
extern char** environ;

namespace wavelon::testmedia {
namespace {

std::string lowerExtension(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    if (!extension.empty()) extension.erase(0, 1);
    // "Tone.MP3" gives "mp3", and a path without an extension gives an empty string. Taking
    // unsigned char keeps tolower defined for bytes above 127.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return extension;
}

void run(const std::vector<std::string>& arguments) {
    // The pointers refer into `arguments`, which outlives the spawn, and a null pointer must end
    // the list.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + arguments[0]);
    }
    int status = 0;
    // Anything but a normal exit with status 0 counts as failure, a death by signal included. The
    // message names the last argument, so callers put the output path there.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(arguments[0] + " failed for " + arguments.back());
    }
}

// one expression a channel: ffmpeg's own mono-to-stereo mix would lower the level 3 dB
std::string sineSource(double seconds, double frequency, int sampleRate, int channels) {
    // For 1 second of 440 Hz in two channels at 44100 Hz the result is
    // "aevalsrc=0.5*sin(2*PI*440*t)|0.5*sin(2*PI*440*t):s=44100:d=1".
    char sine[64];
    std::snprintf(sine, sizeof sine, "0.5*sin(2*PI*%g*t)", frequency);
    std::string expressions = sine;
    for (int channel = 1; channel < channels; ++channel) expressions += std::string("|") + sine;
    char options[64];
    std::snprintf(options, sizeof options, ":s=%d:d=%g", sampleRate, seconds);
    return "aevalsrc=" + expressions + options;
}

// asf and rm keep the artist in a field ffmpeg calls "author"; id3 needs "artist"
void encodeWithFfmpeg(const std::string& path, const std::vector<std::string>& codec,
                      double seconds, double frequency, int sampleRate, int channels,
                      const ToneTags& tags, const char* artistKey = "artist") {
    // -nostdin keeps ffmpeg off the test's input and -y replaces an existing file without asking.
    // Metadata and codec options must come after the input and before the path to apply to the
    // output.
    std::vector<std::string> arguments = {
        "ffmpeg",       "-nostdin",
        "-hide_banner", "-loglevel",
        "error",        "-y",
        "-f",           "lavfi",
        "-i",           sineSource(seconds, frequency, sampleRate, channels)};
    const std::pair<const char*, const std::string*> fields[] = {
        {"title", &tags.title}, {artistKey, &tags.artist}, {"copyright", &tags.copyright}};
    for (const auto& [key, value] : fields) {
        // An empty tag is left out altogether, so no empty field is asked for.
        if (value->empty()) continue;
        arguments.push_back("-metadata");
        arguments.push_back(std::string(key) + "=" + *value);
    }
    arguments.insert(arguments.end(), codec.begin(), codec.end());
    arguments.push_back(path);
    run(arguments);
}

void putBigEndian(Bytes& out, uint32_t value, int bytes) {
    // Writes the lowest `bytes` bytes, highest first: 480 in two bytes is 01 E0. Higher bits are
    // dropped.
    for (int i = bytes - 1; i >= 0; --i) out.push_back(uint8_t(value >> (8 * i)));
}

void putLittleEndian32(Bytes& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

void putText(Bytes& out, const std::string& text) {
    out.insert(out.end(), text.begin(), text.end());
}

void putVarLength(Bytes& out, uint32_t value) {
    // Seven bits go in each byte, and every byte but the last has its top bit set. 480 splits into
    // 0x60 and 3 and comes out as 83 60; five groups are enough for 32 bits, and 0 still writes
    // one byte.
    uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = value & 0x7F;
        value >>= 7;
    } while (value);
    while (count-- > 0) out.push_back(uint8_t(groups[count] | (count ? 0x80 : 0)));
}

void putMeta(Bytes& track, uint8_t type, const std::string& text) {
    if (text.empty()) return;
    // The leading 0 is the delta time: the text stands at the same tick as the event before it.
    track.push_back(0);
    track.push_back(0xFF);
    track.push_back(type);
    putVarLength(track, uint32_t(text.size()));
    putText(track, text);
}

void putRiffChunk(Bytes& out, const char* id, const Bytes& data) {
    putText(out, id);
    putLittleEndian32(out, uint32_t(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    // RIFF chunks start at even offsets. The pad byte is not counted in the size: 3 bytes of data
    // give size 3 and take 4.
    if (data.size() & 1) out.push_back(0);
}

Bytes infoText(const std::string& text) {
    Bytes data(text.begin(), text.end());
    data.push_back(0);
    return data;
}

// Appends bit fields to a buffer, highest bit first: 14 in 4 bits, twice, gives the byte 0xEE.
// used_ counts the bits taken in the last byte, so nothing else may append to the buffer while a
// byte is partly filled. The buffer must outlive the writer.
class BitWriter {
public:
    explicit BitWriter(Bytes& out) : out_(out) {}
    void put(uint32_t value, int bits) {
        for (int i = bits - 1; i >= 0; --i) {
            if (used_ == 0) out_.push_back(0);
            if (value >> i & 1) out_.back() |= uint8_t(0x80 >> used_);
            used_ = (used_ + 1) % 8;
        }
    }

private:
    Bytes& out_;
    int used_ = 0;
};

// The layer I sample code for a value in (-1, 1) with `bits` bits: the inverse of the
// standard's requantisation s = 2^nb / (2^nb - 1) * (s''' + 2^(1 - nb)), MSB inverted.
uint32_t layerOneSampleCode(double value, int bits) {
    // With 15 bits, 0.5 scales to 8190.75, rounds to 8191 and becomes 0x5FFF once the top bit is
    // flipped; -0.5 rounds to -8193 and becomes 0x1FFF.
    const double levels = double(1u << bits);
    const double fraction = value * (levels - 1) / levels - 2.0 / levels;
    const auto code = int32_t(std::lround(fraction * (levels / 2)));
    // The cast and mask keep the low bits of the two's complement form, which makes negative codes
    // come out right.
    return (uint32_t(code) & ((1u << bits) - 1)) ^ (1u << (bits - 1));
}

}  // namespace

Bytes midiTune(double seconds, double frequency, const ToneTags& tags) {
    constexpr uint32_t kTicksPerBeat = 480;  // a beat is 0.5 s at the default tempo
    // 440 Hz is note 69 and 880 Hz is 81. The upper limit of 120 keeps the chord's top note, root
    // + 7, within MIDI's 127. The frequency must be above 0 for the logarithm.
    const int root = std::clamp(int(std::lround(69 + 12 * std::log2(frequency / 440.0))), 0, 120);
    const int chord[] = {root, root + 4, root + 7};
    // Two beats a second, and at least one, so that a very short tune still sounds.
    const int beats = std::max(1, int(std::lround(seconds * 2)));

    Bytes track;
    putMeta(track, 0x03, tags.title);
    putMeta(track, 0x02, tags.copyright);
    // 0x07A120 is 500000 microseconds a beat, the tempo the beat count above relies on.
    track.insert(track.end(), {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20});  // 120 beats a minute
    track.insert(track.end(), {0x00, 0xC0, 0x00});                          // piano on channel 1
    track.insert(track.end(), {0x00, 0xC1, 33});                            // bass on channel 2
    const uint8_t bass = uint8_t(std::max(root - 24, 0));
    for (int beat = 0; beat < beats; ++beat) {
        for (int note : chord) track.insert(track.end(), {0x00, 0x90, uint8_t(note), 100});
        track.insert(track.end(), {0x00, 0x91, bass, 100});
        // This delta belongs to the first note-off below, and holds the chord for one beat.
        putVarLength(track, kTicksPerBeat);
        // The closing 0x00 is the delta time of the event that follows, so all the notes end
        // together; the bass note-off needs none of its own in front.
        for (int note : chord) track.insert(track.end(), {0x80, uint8_t(note), 0x40, 0x00});
        track.insert(track.end(), {0x81, bass, 0x40});
    }
    track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});

    Bytes smf;
    putText(smf, "MThd");
    putBigEndian(smf, 6, 4);
    putBigEndian(smf, 0, 2);  // format 0
    putBigEndian(smf, 1, 2);
    putBigEndian(smf, kTicksPerBeat, 2);
    putText(smf, "MTrk");
    // The header needs the track's length, which is why the track is built first.
    putBigEndian(smf, uint32_t(track.size()), 4);
    smf.insert(smf.end(), track.begin(), track.end());
    return smf;
}

Bytes riffMidi(const Bytes& smf, const ToneTags& tags) {
    Bytes body;
    putText(body, "RMID");
    putRiffChunk(body, "data", smf);
    Bytes info;
    putText(info, "INFO");
    if (!tags.title.empty()) putRiffChunk(info, "INAM", infoText(tags.title));
    if (!tags.artist.empty()) putRiffChunk(info, "IART", infoText(tags.artist));
    if (!tags.copyright.empty()) putRiffChunk(info, "ICOP", infoText(tags.copyright));
    // "INFO" alone is 4 bytes, so a file without tags gets no LIST chunk.
    if (info.size() > 4) putRiffChunk(body, "LIST", info);
    Bytes file;
    // Wrapping comes last because the RIFF size covers the form name and all the chunks inside.
    putRiffChunk(file, "RIFF", body);
    return file;
}

Bytes layerOneTone(double seconds) {
    constexpr int kFrameBytes = 128;  // 12 * 128000 / 48000 slots of 4 bytes
    constexpr int kSamplesPerFrame = 384;
    constexpr int kBits = 15;       // allocation 14, the finest layer I allows
    constexpr int kScaleIndex = 3;  // scale factor 1.0
    // A frame lasts 384 / 48000 s = 8 ms, so one second takes 125 frames. A part of a frame is
    // rounded up.
    const int frames = std::max(1, int(std::ceil(seconds * 48000 / kSamplesPerFrame)));
    // alternating signs make a steady tone (750 Hz at 48 kHz); a constant would
    // come out as a near-DC level
    const uint32_t samples[] = {layerOneSampleCode(0.5, kBits), layerOneSampleCode(-0.5, kBits)};

    Bytes out;
    for (int frame = 0; frame < frames; ++frame) {
        const size_t start = out.size();
        // sync, MPEG-1, layer I, no CRC, 128 kbit/s, 48 kHz, no padding, stereo
        out.insert(out.end(), {0xFF, 0xFF, 0x44, 0x00});
        BitWriter bits(out);
        // Only band 0 gets bits, and its code is one less than the sample width. Bands with
        // allocation 0 have no scale factor or samples, hence one scale factor per channel below.
        for (int band = 0; band < 32; ++band)
            for (int channel = 0; channel < 2; ++channel) bits.put(band == 0 ? kBits - 1 : 0, 4);
        for (int channel = 0; channel < 2; ++channel) bits.put(kScaleIndex, 6);
        // Twelve is even, so the alternation of signs carries on unbroken into the next frame.
        for (int index = 0; index < 12; ++index)
            for (int channel = 0; channel < 2; ++channel) bits.put(samples[index % 2], kBits);
        // Header, allocation, scale factors and samples take 32 + 256 + 12 + 360 = 660 bits, under
        // 83 bytes; zeros fill the rest to the fixed frame size.
        out.resize(start + kFrameBytes, 0);
    }
    return out;
}

Bytes realAudio1File(const Bytes& frames, const ToneTags& tags) {
    Bytes header;  // what follows the header-size field, up to the data
    header.insert(header.end(), 8, 0);
    putBigEndian(header, 60000, 2);  // bytes per minute: 20-byte frames every 20 ms
    putBigEndian(header, uint32_t(frames.size()), 4);
    for (const std::string* text : {&tags.title, &tags.artist, &tags.copyright}) {
        // The length has a single byte, so longer text is cut at 255 bytes.
        const size_t length = std::min<size_t>(text->size(), 255);
        header.push_back(uint8_t(length));
        header.insert(header.end(), text->begin(), text->begin() + long(length));
    }
    header.push_back(0);  // no comment
    header.push_back(0);
    header.push_back(4);
    putText(header, "lpcJ");

    Bytes file = {'.', 'r', 'a', 0xFD, 0x00, 0x03};
    // With all three texts at 255 bytes the header is 789 bytes long, well within the two-byte
    // field.
    putBigEndian(file, uint32_t(header.size()), 2);
    file.insert(file.end(), header.begin(), header.end());
    file.insert(file.end(), frames.begin(), frames.end());
    return file;
}

void writeBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // The flush brings out errors of the buffered write before the check; a file that did not open
    // fails here too.
    if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

Bytes readBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void writeVariableRateMp3(const std::string& path, double seconds) {
    // Full noise for the first third, a fade over the second and silence in the last give the
    // encoder parts of very different cost. For 9 seconds the fade runs from 3 to 6.
    char source[96];
    std::snprintf(source, sizeof source, "anoisesrc=d=%g:a=0.4,afade=t=out:st=%g:d=%g", seconds,
                  seconds / 3, seconds / 3);
    run({"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
         source, "-c:a", "libmp3lame", "-q:a", "2", "-f", "mp3", path});
}

void writeMp3Tone(const std::string& path, double seconds, int sampleRate, int channels,
                  Mp3Kind kind, int kbps) {
    std::vector<std::string> codec = {"-c:a", "libmp3lame"};
    if (kind == Mp3Kind::VariableRate) {
        codec.insert(codec.end(), {"-q:a", "2"});
    } else {
        // 0 asks for the usual rate: 64 kbit/s for mono, 128 otherwise. The variable-rate kind
        // ignores kbps.
        if (kbps == 0) kbps = channels == 1 ? 64 : 128;
        codec.insert(codec.end(), {"-b:a", std::to_string(kbps) + "k"});
    }
    // -write_xing 0 leaves out the leading info frame, so the file does not state its own length.
    codec.insert(codec.end(), {"-write_xing", kind == Mp3Kind::NoHeader ? "0" : "1", "-f", "mp3"});
    encodeWithFfmpeg(path, codec, seconds, 440, sampleRate, channels, {});
}

void writeMp3Onset(const std::string& path, double seconds, double onset) {
    // The backslashes keep ffmpeg's filter parser from ending the filter at the commas. Counting
    // time from the onset starts the sine at phase 0 there.
    char channel[96];
    std::snprintf(channel, sizeof channel, "if(gte(t\\,%g)\\,0.5*sin(2*PI*440*(t-%g))\\,0)", onset,
                  onset);
    char source[256];
    std::snprintf(source, sizeof source, "aevalsrc=%s|%s:s=44100:d=%g", channel, channel, seconds);
    run({"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
         source, "-c:a", "libmp3lame", "-b:a", "128k", "-f", "mp3", path});
}

void writeTone(const std::string& path, double seconds, double frequency, const ToneTags& tags) {
    // Each ffmpeg branch names its container with -f, so the output does not depend on ffmpeg's
    // guess from the name.
    const std::string extension = lowerExtension(path);
    if (extension == "mp3") {
        encodeWithFfmpeg(path,
                         {"-c:a", "libmp3lame", "-b:a", "128k", "-id3v2_version", "3", "-f", "mp3"},
                         seconds, frequency, 44100, 2, tags);
    } else if (extension == "mp2") {
        encodeWithFfmpeg(path, {"-c:a", "mp2", "-b:a", "192k", "-f", "mp2"}, seconds, frequency,
                         44100, 2, tags);
    } else if (extension == "wma") {
        encodeWithFfmpeg(path, {"-c:a", "wmav2", "-b:a", "128k", "-f", "asf"}, seconds, frequency,
                         44100, 2, tags, "author");
    } else if (extension == "wav") {
        encodeWithFfmpeg(path, {"-c:a", "pcm_s16le", "-f", "wav"}, seconds, frequency, 44100, 2,
                         tags);
    } else if (extension == "rm") {
        // ffmpeg writes RealAudio 1.0 into .rm with every packet at time 0 and no
        // duration, so the tone carries AC-3, another codec RealMedia files hold
        encodeWithFfmpeg(path, {"-c:a", "ac3", "-b:a", "96k", "-f", "rm"}, seconds, frequency,
                         44100, 2, tags, "author");
    } else if (extension == "flac") {
        encodeWithFfmpeg(path, {"-c:a", "flac", "-f", "flac"}, seconds, frequency, 44100, 2, tags);
    } else if (extension == "ogg") {
        encodeWithFfmpeg(path, {"-c:a", "libvorbis", "-q:a", "4", "-f", "ogg"}, seconds, frequency,
                         44100, 2, tags);
    } else if (extension == "opus") {
        // 48000 Hz because libopus does not take 44100.
        encodeWithFfmpeg(path, {"-c:a", "libopus", "-b:a", "96k", "-f", "opus"}, seconds, frequency,
                         48000, 2, tags);
    } else if (extension == "m4a") {
        encodeWithFfmpeg(path, {"-c:a", "aac", "-b:a", "128k", "-f", "ipod"}, seconds, frequency,
                         44100, 2, tags);
    } else if (extension == "ra") {
        // ffmpeg supplies only the bare codec frames, through a temporary file beside the target;
        // realAudio1File() adds the header and the tags. The codec works on 8000 Hz mono.
        const std::string framesPath = path + ".frames";
        encodeWithFfmpeg(framesPath, {"-map", "0:a", "-c:a", "real_144", "-f", "data"}, seconds,
                         frequency, 8000, 1, {});
        const Bytes frames = readBytes(framesPath);
        std::filesystem::remove(framesPath);
        writeBytes(path, realAudio1File(frames, tags));
    } else if (extension == "mid" || extension == "midi") {
        writeBytes(path, midiTune(seconds, frequency, tags));
    } else if (extension == "rmi") {
        // The tags go into the RIFF INFO list, which also has a place for the artist, and are kept
        // out of the track.
        writeBytes(path, riffMidi(midiTune(seconds, frequency, {}), tags));
    } else if (extension == "mp1") {
        // The frequency and tags have no effect here: the tone is fixed at 750 Hz.
        writeBytes(path, layerOneTone(seconds));
    } else {
        throw std::runtime_error("no tone format for " + path);
    }
}

void writeDamagedFlac(const std::string& path) {
    writeTone(path, 1.0);
    Bytes bytes = readBytes(path);
    // "fLaC", the block's 4-byte header, then STREAMINFO's 34 bytes
    constexpr std::size_t kStreamInfo = 8, kStreamInfoSize = 34;
    // The size test comes first, so that bytes[4] exists. Its low 7 bits are the block type, 0 for
    // STREAMINFO; the top bit only marks the last block.
    if (bytes.size() < kStreamInfo + kStreamInfoSize || (bytes[4] & 0x7F) != 0)
        throw std::runtime_error("no STREAMINFO first in " + path);
    // Clears bytes 8 to 41 and leaves the marker, the block header and the audio frames as they
    // were.
    std::fill_n(bytes.begin() + kStreamInfo, kStreamInfoSize, 0);
    writeBytes(path, bytes);
}

}  // namespace wavelon::testmedia
