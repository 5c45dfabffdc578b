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

constexpr size_t kSniffBytes = 16;
constexpr size_t kMetafileBytes = 64 * 1024;
constexpr size_t kRealAudioHeaderBytes = 64 * 1024;
constexpr size_t kRealMediaHeaderBytes = 4 * 1024;
// Far beyond any real MIDI file; a larger one plays from disk without its header texts.
constexpr size_t kMidiBytes = 8 * 1024 * 1024;

bool isRegularFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<Bytes> readAt(const std::string& path, uint64_t offset, size_t maxBytes) {
    const RegularFile file(path);
    if (!file.isOpen() || offset > file.size()) return std::nullopt;
    return file.readAt(offset, size_t(std::min<uint64_t>(maxBytes, file.size() - offset)));
}

std::optional<Bytes> readPrefix(const std::string& path, size_t maxBytes) {
    return readAt(path, 0, maxBytes);
}

std::optional<Bytes> readWhole(const std::string& path, size_t maxBytes) {
    const RegularFile file(path);
    if (!file.isOpen() || file.size() > maxBytes) return std::nullopt;
    return file.readAt(0, size_t(file.size()));
}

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
    if (const auto damage = findDamage(path))
        return failure("damaged file (" + *damage + "): " + path, PlaybackFailure::Damaged);
    const auto head = readPrefix(path, kSniffBytes);
    if (!head) return failure("cannot read: " + path);

    PlayableSource source;
    source.filePath = path;
    if (isRiffMidi(*head)) {
        const auto whole = readWhole(path, kMidiBytes);
        auto midi = whole ? unwrapRiffMidi(*whole) : std::nullopt;
        if (!midi) return failure("no MIDI data in RIFF file: " + path, PlaybackFailure::NotMedia);
        source.tags = midi->tags;
        fillMissing(source.tags, readMidiTags(midi->smf));
        source.memory = std::move(midi->smf);
        source.midi = true;
    } else if (isStandardMidi(*head)) {
        if (const auto whole = readWhole(path, kMidiBytes)) source.tags = readMidiTags(*whole);
        source.midi = true;
    } else if (isRealAudioFile(*head)) {
        const auto header = readPrefix(path, kRealAudioHeaderBytes);
        if (const auto tags = header ? readRealAudio3Header(*header) : std::nullopt)
            source.tags = *tags;
    } else if (isRealMediaFile(*head)) {
        const auto header = readPrefix(path, kRealMediaHeaderBytes);
        source.seekable = header && realMediaHasIndex(*header);
    } else if (const auto frame = readAt(path, id3v2TagSize(*head), kMpegBitRateBytes)) {
        source.tags.bitRate = mpegAudioBitRate(*frame).value_or(0);
    }
    return SourceResolution{std::move(source), {}};
}

}  // namespace

SourceResolution resolveSource(const std::string& path) {
    if (isStreamUrl(path)) return resolveStream(path);
    if (!isMetafilePath(path)) return resolveMediaFile(path);

    if (!isRegularFile(path)) return failure("not a readable file: " + path);
    const auto text = readPrefix(path, kMetafileBytes);
    if (!text) return failure("cannot read: " + path);
    // a metafile listing metafiles is not followed, so no list can loop
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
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
