/*
 * Sorts a GStreamer error by domain and code into the cause the user is told, with NotMedia for
 * whatever no rule takes. The report of a bus message starts from that sorting, then lets the
 * element that posted the error overrule it, because a sink that fails can use the same resource
 * codes as a source that cannot be read.
 */
#include "engine/gst/PipelineErrors.h"

namespace wavelon {

PlaybackFailure failureOf(const GError* error) {
    if (!error) return PlaybackFailure::NotMedia;
    if ((error->domain == GST_CORE_ERROR && error->code == GST_CORE_ERROR_MISSING_PLUGIN) ||
        (error->domain == GST_STREAM_ERROR && error->code == GST_STREAM_ERROR_CODEC_NOT_FOUND))
        return PlaybackFailure::NoDecoder;
    if (error->domain == GST_RESOURCE_ERROR &&
        (error->code == GST_RESOURCE_ERROR_NOT_FOUND ||
         error->code == GST_RESOURCE_ERROR_OPEN_READ || error->code == GST_RESOURCE_ERROR_READ))
        return PlaybackFailure::Missing;
    // its type was known, a demuxer or decoder taken for it, and that one broke on the data
    if (error->domain == GST_STREAM_ERROR &&
        (error->code == GST_STREAM_ERROR_DEMUX || error->code == GST_STREAM_ERROR_DECODE))
        return PlaybackFailure::Damaged;
    return PlaybackFailure::NotMedia;
}

ErrorReport errorReport(GstMessage* message, GstElement* audioSink) {
    GError* error = nullptr;
    gchar* debug = nullptr;
    gst_message_parse_error(message, &error, &debug);
    ErrorReport report{error ? error->message : "unknown error", failureOf(error)};
    if (debug) report.text += std::string(" (") + debug + ")";
    GstObject* source = GST_MESSAGE_SRC(message);
    if (audioSink && source &&
        (source == GST_OBJECT(audioSink) ||
         gst_object_has_as_ancestor(source, GST_OBJECT(audioSink))))
        report.cause = PlaybackFailure::NoOutput;
    // The report holds its own copies of both texts by now. g_free accepts null, g_error_free does
    // not.
    if (error) g_error_free(error);
    g_free(debug);
    return report;
}

}  // namespace wavelon
