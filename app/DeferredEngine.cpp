/*
 * Stands in for the real engine until GStreamer is up. The constructor starts a thread for the
 * slow setup, prepare() joins it and builds the engine, and until then the queries give a stopped
 * engine's answers. A path and volume observers set early are kept here and handed over by
 * prepare(). Events come back through clipChanges_, which drops the cached position where the clip
 * changes and passes them to the outer listener.
 */
#include "app/DeferredEngine.h"

#include "app/DecoderPreference.h"
#include "engine/gst/DecodedFormats.h"
#include "engine/gst/GstPlaybackEngine.h"
#include "engine/gst/MediaProbe.h"

#include <algorithm>
#include <stdexcept>

namespace wavelon {

// The thread writes decodedPatterns_ without a lock, so a reader has to join it first; the join
// also makes the finished list visible.
DeferredEngine::DeferredEngine()
    : gstInit_([this] {
          preferLeanDecoders();
          prepareMediaProbe();
          decodedPatterns_ = wavelon::decodedFormatPatterns();
      }) {}

// Destroying a std::thread that is still joinable ends the program, so a player closed before
// prepare() waits here for the setup.
DeferredEngine::~DeferredEngine() {
    if (gstInit_.joinable()) gstInit_.join();
}

// Succeeds at most once: later calls return at the first test, and after a failure failed_ turns
// each new try away.
bool DeferredEngine::prepare() {
    if (engine_) return true;
    if (failed_) return false;
    if (gstInit_.joinable()) gstInit_.join();
    try {
        engine_ = std::make_unique<GstPlaybackEngine>();
    } catch (const std::runtime_error& error) {
        failed_ = true;
        error_ = error.what();
        return false;
    }
    // The listener goes in before the path, so events raised by setPath already have a receiver.
    engine_->setListener(&clipChanges_);
    engine_->setPath(path_);
    for (VolumeObserver* observer : volumeObservers_) engine_->addVolumeObserver(observer);
    volumeObservers_.clear();
    return true;
}

// Only stored: ClipChanges reads listener_ at each event, so one set after prepare() works too,
// and null silences the events.
void DeferredEngine::setListener(PlaybackListener* listener) { listener_ = listener; }

void DeferredEngine::moved() {
    recentPosition_.forget();
    if (changed_) changed_();
}

void DeferredEngine::setPath(const std::string& path) {
    path_ = path;
    moved();
    if (engine_) engine_->setPath(path);
}

void DeferredEngine::stop() {
    moved();
    if (engine_) engine_->stop();
}

// Without an engine a path is enough, since start() builds one; after a failed prepare() the
// answer stays false.
bool DeferredEngine::canStart() const {
    return engine_ ? engine_->canStart() : !path_.empty() && !failed_;
}

void DeferredEngine::start() {
    moved();
    if (prepare()) engine_->start();
}

void DeferredEngine::pause() {
    moved();
    if (engine_) engine_->pause();
}

void DeferredEngine::setPathAfterClip(const std::string& path) {
    if (engine_) engine_->setPathAfterClip(path);
}

// While playing, a sample up to 150 ms old is moved on by the clock instead of asking the
// pipeline. With 61000 sampled, a call 40 ms later returns 61040 and one 160 ms later queries
// again. In other states the position does not run with the clock, so the sample is dropped.
int32_t DeferredEngine::positionMs() const {
    if (!engine_) return 0;
    if (engine_->playState() != PlayState::Playing) {
        recentPosition_.forget();
        return engine_->positionMs();
    }
    const auto now = RecentPosition::Clock::now();
    if (const auto recent = recentPosition_.at(now)) {
        // moved on past the end, it would show more than the clip holds
        const int32_t length = engine_->lengthMs();
        // With a length of 61020, a position of 61040 becomes 61020; a length of 0 sets no bound.
        return length > 0 ? std::min(*recent, length) : *recent;
    }
    const int32_t position = engine_->positionMs();
    recentPosition_.taken(position, now);
    return position;
}

PlayState DeferredEngine::playState() const {
    return engine_ ? engine_->playState() : PlayState::Stopped;
}

int32_t DeferredEngine::lengthMs() const { return engine_ ? engine_->lengthMs() : 0; }

std::string DeferredEngine::clipTitle() const { return engine_ ? engine_->clipTitle() : ""; }

std::string DeferredEngine::clipAuthor() const { return engine_ ? engine_->clipAuthor() : ""; }

std::string DeferredEngine::clipRights() const { return engine_ ? engine_->clipRights() : ""; }

std::string DeferredEngine::stationName() const { return engine_ ? engine_->stationName() : ""; }

int32_t DeferredEngine::bitRate() const { return engine_ ? engine_->bitRate() : 0; }

bool DeferredEngine::isStereo() const { return engine_ && engine_->isStereo(); }

bool DeferredEngine::isMuted() const { return engine_ && engine_->isMuted(); }

void DeferredEngine::setMuted(bool muted) {
    if (prepare()) engine_->setMuted(muted);
}

std::vector<std::string> DeferredEngine::decodedFormatPatterns() const {
    if (gstInit_.joinable()) gstInit_.join();
    return decodedPatterns_;
}

void DeferredEngine::seekMs(int32_t timeMs) {
    moved();
    if (engine_) engine_->seekMs(timeMs);
}

double DeferredEngine::volume() const { return engine_ ? engine_->volume() : 1.0; }

void DeferredEngine::setVolume(double volume) {
    if (prepare()) engine_->setVolume(volume);
}

// An observer waiting twice would be handed over twice, so duplicates are turned away.
void DeferredEngine::addVolumeObserver(VolumeObserver* observer) {
    if (engine_) {
        engine_->addVolumeObserver(observer);
    } else if (std::find(volumeObservers_.begin(), volumeObservers_.end(), observer) ==
               volumeObservers_.end()) {
        volumeObservers_.push_back(observer);
    }
}

void DeferredEngine::removeVolumeObserver(VolumeObserver* observer) {
    if (engine_) engine_->removeVolumeObserver(observer);
    std::erase(volumeObservers_, observer);
}

void DeferredEngine::ClipChanges::clipOpened(const std::string& location,
                                             const std::string& title) {
    owner_.moved();
    if (owner_.listener_) owner_.listener_->clipOpened(location, title);
}

void DeferredEngine::ClipChanges::clipClosed() {
    owner_.moved();
    if (owner_.listener_) owner_.listener_->clipClosed();
}

void DeferredEngine::ClipChanges::clipFailed(const std::string& location, PlaybackFailure cause) {
    owner_.moved();
    if (owner_.listener_) owner_.listener_->clipFailed(location, cause);
}

// New texts leave the position alone, so the sample stays and changed_ is called directly, not
// through moved().
void DeferredEngine::ClipChanges::clipTextsChanged() {
    if (owner_.listener_) owner_.listener_->clipTextsChanged();
    if (owner_.changed_) owner_.changed_();
}

void DeferredEngine::ClipChanges::muteChanged(bool muted) {
    if (owner_.listener_) owner_.listener_->muteChanged(muted);
}

void DeferredEngine::ClipChanges::clipFollowed(const std::string& path) {
    owner_.moved();
    if (owner_.listener_) owner_.listener_->clipFollowed(path);
}

}  // namespace wavelon
