#pragma once

#include "engine/gst/FileTags.h"

#include <gst/gst.h>

#include <cstdint>
#include <string>

namespace wavelon {

// What the engine reports of the open clip, gathered from its header, its tags and
// its decoded format. Its texts are held as shownText makes them.
class ClipFacts {
public:
    void reset(const FileTags& headerTags);

    // Stream tags win over header texts; later tags replace earlier ones.
    void mergeTags(const GstTagList* tags);

    // decodedCaps: the format leaving the decoder. pcm: no decoder was needed, so the
    // format is the file's own and gives the bit rate when no tag does.
    void setDecodedFormat(const GstCaps* decodedCaps, bool pcm);

    // The whole file's average, for formats whose tags give no fair figure (lossless,
    // variable rates); it wins over every other source.
    void setFileAverageBitRate(int32_t bitRate) { fileAverageBitRate_ = bitRate; }

    const std::string& title() const { return title_; }
    const std::string& author() const { return author_; }
    const std::string& rights() const { return rights_; }
    // The file's average where set; else the nominal bit rate; else the file header's (exact for a
    // constant rate, the whole file's average for a variable one, where the parser's running
    // average strays); else the measured one; else the PCM format's.
    int32_t bitRate() const;
    bool isStereo() const { return stereo_; }

private:
    std::string title_;
    std::string author_;
    std::string rights_;
    int32_t nominalBitRate_ = 0;
    int32_t measuredBitRate_ = 0;
    int32_t headerBitRate_ = 0;
    int32_t formatBitRate_ = 0;
    int32_t fileAverageBitRate_ = 0;
    bool stereo_ = false;
};

}  // namespace wavelon
