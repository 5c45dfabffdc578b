/*
 * Joins the next file to the open clip through playbin's about-to-finish. The UI thread stores the
 * next path, and its uri becomes available once probed. aboutToFinish hands that uri over and arms
 * the sink probe, which waits for the new stream to start and then for its first sound, posting a
 * message at each. If the path changes after the handover, the probe puts an end of stream there
 * instead.
 */
#include "engine/gst/GaplessFollow.h"

#include <utility>

namespace wavelon {
namespace {

void post(GstElement* playbin, const char* name) {
    gst_element_post_message(
        playbin, gst_message_new_application(GST_OBJECT(playbin), gst_structure_new_empty(name)));
}

}  // namespace

// With nothing set, only the empty path counts as following already.
bool GaplessFollow::follows(const std::string& path) const {
    if (dropped_) return true;  // nothing may follow any more: the clip ends alone
    return next_ ? next_->path == path : path.empty();
}

void GaplessFollow::set(std::optional<Next> next) {
    std::lock_guard lock(mutex_);
    if (handed_) {
        // playbin plays the uri it was given: the sink ends the clip there instead
        dropped_ = true;
        next_.reset();
        return;
    }
    next_ = std::move(next);
    // An empty uri_ makes aboutToFinish do nothing, so an unprobed file is never handed over.
    uri_ = next_ && next_->probed ? next_->uri : std::string();
}

void GaplessFollow::probedOk(const std::string& path) {
    // A late answer for a path since replaced is ignored.
    if (!next_ || next_->path != path) return;
    std::lock_guard lock(mutex_);
    next_->probed = true;
    if (!handed_) uri_ = next_->uri;
}

// An ended_ left set would make the probe drop the next source's data as soon as it was armed
// again.
void GaplessFollow::clear() {
    std::lock_guard lock(mutex_);
    next_.reset();
    factsTaken_ = false;
    uri_.clear();
    handed_ = false;
    armed_ = false;
    streamBegun_ = false;
    dropped_ = false;
    ended_ = false;
}

const GaplessFollow::Next* GaplessFollow::next() const { return next_ ? &*next_ : nullptr; }

bool GaplessFollow::handed() const {
    std::lock_guard lock(mutex_);
    return handed_;
}

// Resetting handed_ lets the source now playing hand over a follower of its own.
std::optional<GaplessFollow::Next> GaplessFollow::take() {
    std::optional<Next> taken = std::exchange(next_, std::nullopt);
    std::lock_guard lock(mutex_);
    factsTaken_ = false;
    uri_.clear();
    handed_ = false;
    return taken;
}

void GaplessFollow::aboutToFinish(GstElement* playbin) {
    std::lock_guard lock(mutex_);
    // One handover per clip: a repeated signal does not set the uri again.
    if (uri_.empty() || handed_) return;
    g_object_set(playbin, "uri", uri_.c_str(), nullptr);
    handed_ = true;
    armed_ = true;
}

GstPadProbeReturn GaplessFollow::sinkData(GstElement* playbin, GstPadProbeInfo* info) {
    if (!armed_) return GST_PAD_PROBE_OK;
    const bool event = GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM;
    if (ended_) return GST_PAD_PROBE_DROP;
    if (!streamBegun_) {
        // Until the new stream starts, what arrives still belongs to the clip before and passes
        // untouched.
        if (!event || GST_EVENT_TYPE(GST_PAD_PROBE_INFO_EVENT(info)) != GST_EVENT_STREAM_START)
            return GST_PAD_PROBE_OK;
        streamBegun_ = true;
        if (dropped_) {
            // the clip before plays out and ends as if nothing followed it
            gst_event_unref(GST_PAD_PROBE_INFO_EVENT(info));
            // The probe replaces the event in place, so it releases the old one and returns OK to
            // let the end of stream through.
            GST_PAD_PROBE_INFO_DATA(info) = gst_event_new_eos();
            ended_ = true;
        } else {
            post(playbin, kBegins);
        }
        return GST_PAD_PROBE_OK;
    }
    if (event) return GST_PAD_PROBE_OK;
    // after the new stream's tags, so the listener sees its title with clipOpened
    armed_ = false;
    // Both flags are reset before posting, so the probe is idle until the next handover.
    streamBegun_ = false;
    post(playbin, kPlays);
    return GST_PAD_PROBE_OK;
}

}  // namespace wavelon
