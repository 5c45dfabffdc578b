#pragma once

#include "engine/PlaybackEngine.h"
#include "engine/gst/FileTags.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wavelon {

// What a path given to the engine plays.
struct PlayableSource {
    std::string filePath;         // the file to read, when memory and streamUrl are empty
    std::string streamUrl;        // an http or https URL to play as a stream
    std::vector<uint8_t> memory;  // bytes to play in place of the file (an unwrapped MIDI file)
    FileTags tags;                // from the file's own header
    bool seekable = true;         // false where seeking is known to stall the demuxer
    bool midi = false;            // synthesized, not decoded
};

struct SourceResolution {
    std::optional<PlayableSource> source;
    std::string error;  // why nothing can be played, when source is empty
    PlaybackFailure cause = PlaybackFailure::Missing;  // what error means for the user
};

// Follows a RealMedia metafile to the first local file or stream it lists, takes an
// http or https URL as a stream, refuses anything else but a regular file, unwraps RIFF
// MIDI, and reads the header texts GStreamer leaves out.
// Reads at most a few megabytes, so it is quick enough for the UI thread.
SourceResolution resolveSource(const std::string& path);

}  // namespace wavelon
