#pragma once

#include "engine/PlaybackEngine.h"

#include <gst/gst.h>

#include <string>

namespace wavelon {

// A pipeline's error message, as the user is to hear of it.
struct ErrorReport {
    std::string text;  // GStreamer's message and its details, for the log
    PlaybackFailure cause = PlaybackFailure::NotMedia;
};

// What an error before the clip opened means for the user.
PlaybackFailure failureOf(const GError* error);

// The report of an error message; one from the audio sink or inside it is NoOutput.
ErrorReport errorReport(GstMessage* message, GstElement* audioSink);

}  // namespace wavelon
