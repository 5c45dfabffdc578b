/*
 * Collects the texts, bit rates and channel layout of the open clip as they arrive. reset starts a
 * clip from its header, mergeTags lays stream tags over that, and setDecodedFormat adds what the
 * decoder's output tells. Each source of a bit rate has its own field, so bitRate can rank them
 * whatever order they came in.
 */
#include "engine/gst/ClipFacts.h"

#include <gst/audio/audio.h>

#include <algorithm>
#include <limits>

#include "text/TextCaps.h"

namespace wavelon {
namespace {

// A tag that is missing or empty leaves the target alone, so a header text survives it.
void takeString(const GstTagList* tags, const char* tag, std::string& target) {
    gchar* value = nullptr;
    if (gst_tag_list_get_string(tags, tag, &value) && value && *value) target = shownText(value);
    g_free(value);
}

void takeBitRate(const GstTagList* tags, const char* tag, int32_t& target) {
    guint value = 0;
    if (gst_tag_list_get_uint(tags, tag, &value) && value > 0) {
        // A larger guint would turn negative in int32_t.
        target = int32_t(std::min<guint>(value, std::numeric_limits<int32_t>::max()));
    }
}

}  // namespace

// Starting from a fresh object also clears the file average and stereo flag of the clip before.
void ClipFacts::reset(const FileTags& headerTags) {
    *this = ClipFacts();
    title_ = shownText(headerTags.title);
    author_ = shownText(headerTags.author);
    rights_ = shownText(headerTags.rights);
    headerBitRate_ = headerTags.bitRate;
}

void ClipFacts::mergeTags(const GstTagList* tags) {
    takeString(tags, GST_TAG_TITLE, title_);
    takeString(tags, GST_TAG_ARTIST, author_);
    takeString(tags, GST_TAG_COPYRIGHT, rights_);
    takeBitRate(tags, GST_TAG_NOMINAL_BITRATE, nominalBitRate_);
    takeBitRate(tags, GST_TAG_BITRATE, measuredBitRate_);
}

void ClipFacts::setDecodedFormat(const GstCaps* decodedCaps, bool pcm) {
    GstAudioInfo info;
    if (!decodedCaps || !gst_audio_info_from_caps(&info, decodedCaps)) return;
    stereo_ = GST_AUDIO_INFO_CHANNELS(&info) >= 2;
    if (pcm) {
        // 44100 Hz, 2 channels and 16 bits give 1411200; the product is 64-bit so that large
        // formats cannot overflow before the clamp.
        const int64_t rate = int64_t(GST_AUDIO_INFO_RATE(&info)) * GST_AUDIO_INFO_CHANNELS(&info) *
                             GST_AUDIO_INFO_DEPTH(&info);
        formatBitRate_ = int32_t(std::min<int64_t>(rate, std::numeric_limits<int32_t>::max()));
    }
}

int32_t ClipFacts::bitRate() const {
    if (fileAverageBitRate_ > 0) return fileAverageBitRate_;
    if (nominalBitRate_ > 0) return nominalBitRate_;
    if (headerBitRate_ > 0) return headerBitRate_;
    if (measuredBitRate_ > 0) return measuredBitRate_;
    return formatBitRate_;
}

}  // namespace wavelon
