#pragma once

#include <cstdint>
#include <string>

namespace wavelon {

// Texts and bit rate that a file's own header carries where GStreamer does not report
// them as tags (MIDI meta events, RIFF INFO, the old RealAudio header).
struct FileTags {
    std::string title;
    std::string author;
    std::string rights;
    int32_t bitRate = 0;  // bits per second; 0 when the header has none
};

}  // namespace wavelon
