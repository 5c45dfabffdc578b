/*
 * Turns a path or URL into a source to play, or into an error with its cause. resolveSource sends
 * a stream URL straight to resolveStream, reads a metafile for its first playable entry, and hands
 * other paths to resolveMediaFile. That one opens the file once, checks it for damage, then picks
 * a branch by its leading bytes to fill in tags, memory, seekable and midi.
 */
#include "engine/gst/SourceResolver.h"

#include "engine/gst/DamagedMedia.h"
#include "engine/gst/Metafile.h"
#include "engine/gst/MidiFile.h"
#include "engine/gst/MpegAudioHeader.h"
#include "engine/gst/RealAudioHeader.h"
#include "engine/gst/RealMediaHeader.h"
#include "engine/gst/RegularFile.h"
#include "text/PlainText.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace wavelon {
namespace {

constexpr size_t kMetafileBytes = 64 * 1024;
constexpr size_t kRealAudioHeaderBytes = 64 * 1024;
constexpr size_t kRealMediaHeaderBytes = 4 * 1024;

bool isRegularFile(const std::string& path) {
    std::error_code error;
    // With an error code given, a path that cannot be examined counts as not regular instead of
    // throwing.
    return std::filesystem::is_regular_file(path, error);
}

// Asks for no more than the file has left, so a small file does not cost a buffer of maxBytes: at
// offset 900 of 1000 bytes it reads 100. An offset right at the end gives empty bytes, one past it
// nullopt.
std::optional<Bytes> readAt(const RegularFile& file, uint64_t offset, size_t maxBytes) {
    if (!file.isOpen() || offset > file.size()) return std::nullopt;
    return file.readAt(offset, size_t(std::min<uint64_t>(maxBytes, file.size() - offset)));
}

// Texts already in `tags` win; the bit rate is not merged.
void fillMissing(FileTags& tags, const FileTags& fallback) {
    if (tags.title.empty()) tags.title = fallback.title;
    if (tags.author.empty()) tags.author = fallback.author;
    if (tags.rights.empty()) tags.rights = fallback.rights;
}

SourceResolution failure(std::string error, PlaybackFailure cause = PlaybackFailure::Missing) {
    return SourceResolution{std::nullopt, std::move(error), cause};
}

SourceResolution resolveStream(const std::string& url) {
    PlayableSource source;
    source.streamUrl = url;
    // a stream has no length to seek in; a file served over HTTP is played the same way
    source.seekable = false;
    return SourceResolution{std::move(source), {}};
}

SourceResolution resolveMediaFile(const std::string& path) {
    if (!isRegularFile(path)) return failure("not a readable file: " + path);
    // one read of the header, or of a whole MIDI file, serves the checks and the readers
    const RegularFile file(path);
    const auto leading = file.isOpen() ? readLeadingBytes(file) : std::nullopt;
    if (!leading) return failure("cannot read: " + path);
    // Comes before the format branches, so a damaged file is refused whatever its format.
    if (const auto damage = findDamage(file, *leading))
        return failure("damaged file (" + *damage + "): " + path, PlaybackFailure::Damaged);
    // Above kMidiBytes a RIFF MIDI file is refused below, while a standard one is still accepted,
    // only without its tags.
    const bool midiRead = file.size() <= kMidiBytes;

    PlayableSource source;
    source.filePath = path;
    if (isRiffMidi(*leading)) {
        auto midi = midiRead ? unwrapRiffMidi(*leading) : std::nullopt;
        if (!midi) return failure("no MIDI data in RIFF file: " + path, PlaybackFailure::NotMedia);
        source.tags = midi->tags;
        // The wrapper's own texts come first and those inside the MIDI data fill the gaps. This
        // must run before the next line moves the data away.
        fillMissing(source.tags, readMidiTags(midi->smf));
        source.memory = std::move(midi->smf);
        source.midi = true;
    } else if (isStandardMidi(*leading)) {
        if (midiRead) source.tags = readMidiTags(*leading);
        source.midi = true;
    } else if (isRealAudioFile(*leading)) {
        const auto header = readAt(file, 0, kRealAudioHeaderBytes);
        // Another header version gives no tags here, but the file is still played.
        if (const auto tags = header ? readRealAudio3Header(*header) : std::nullopt)
            source.tags = *tags;
    } else if (isRealMediaFile(*leading)) {
        // At most the first 4 KiB are searched; a properties chunk beyond them counts as having an
        // index, so the clip stays seekable.
        const Bytes header(leading->begin(),
                           leading->begin() + std::min(leading->size(), kRealMediaHeaderBytes));
        source.seekable = realMediaHasIndex(header);
    } else if (const auto frame = readAt(file, id3v2TagSize(*leading), kMpegBitRateBytes)) {
        source.tags.bitRate = mpegAudioBitRate(*frame).value_or(0);
    }
    return SourceResolution{std::move(source), {}};
}

}  // namespace

SourceResolution resolveSource(const std::string& path) {
    if (isStreamUrl(path)) return resolveStream(path);
    if (!isMetafilePath(path)) return resolveMediaFile(path);

    if (!isRegularFile(path)) return failure("not a readable file: " + path);
    const auto text = readAt(RegularFile(path), 0, kMetafileBytes);
    if (!text) return failure("cannot read: " + path);
    // a metafile listing metafiles is not followed, so no list can loop
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent, so "." stands for the working directory.
    const std::string folder = parent.empty() ? std::string(".") : parent.string();
    const auto target = firstPlayableEntry(
        std::string_view(reinterpret_cast<const char*>(text->data()), text->size()), folder,
        [](const std::string& candidate) {
            return !isMetafilePath(candidate) && isRegularFile(candidate);
        });
    if (!target) return failure("no local media or stream listed in: " + path);
    return isStreamUrl(*target) ? resolveStream(*target) : resolveMediaFile(*target);
}

}  // namespace wavelon
