/*
 * Turns media commands into calls on the sequencer, engine, volume and play list, and reads their
 * state back. The transport commands share withSequencer(), which drops them while there is no
 * sequencer; seeking and status go straight to the engine. track() is more than a getter: it
 * compares the current state with what its previous call saw, so it must be polled to notice that
 * a clip has started.
 */
#include "platform/mpris/SequencerMediaControl.h"

#include <algorithm>
#include <limits>

#include "core/PlayInfo.h"
#include "core/Playlist.h"
#include "engine/PlaybackEngine.h"
#include "text/TextCaps.h"

namespace wavelon {

SequencerMediaControl::SequencerMediaControl(SequencerLinks links) : links_(std::move(links)) {}

template <typename Command>
void SequencerMediaControl::withSequencer(TransportCommand transport, Command command) {
    PlayInfo* player = links_.sequencer ? links_.sequencer() : nullptr;
    if (player == nullptr) return;
    // Told only once a sequencer is found, so a dropped command is not announced.
    if (links_.commanded) links_.commanded(transport);
    command(*player);
}

void SequencerMediaControl::play() {
    withSequencer(TransportCommand::Play, [](PlayInfo& p) { p.play(); });
}
void SequencerMediaControl::pause() {
    withSequencer(TransportCommand::Pause, [](PlayInfo& p) { p.pause(); });
}
void SequencerMediaControl::stop() {
    withSequencer(TransportCommand::Stop, [](PlayInfo& p) { p.stop(); });
}
void SequencerMediaControl::next() {
    withSequencer(TransportCommand::Next, [](PlayInfo& p) { p.next(); });
}
void SequencerMediaControl::previous() {
    withSequencer(TransportCommand::Previous, [](PlayInfo& p) { p.previous(); });
}

void SequencerMediaControl::seekMs(std::int64_t positionMs) {
    // Clamped while still 64 bits wide, since narrowing first could change the value: -5 becomes 0
    // and 3000000000 becomes 2147483647.
    const std::int64_t limit = std::numeric_limits<std::int32_t>::max();
    links_.engine.seekMs(static_cast<std::int32_t>(std::clamp<std::int64_t>(positionMs, 0, limit)));
}

void SequencerMediaControl::quit() {
    if (links_.quit) links_.quit();
}

void SequencerMediaControl::raise() {
    if (links_.raise) links_.raise();
}

void SequencerMediaControl::open(const std::vector<std::string>& locations) {
    if (links_.open) links_.open(locations);
}

MediaPlaybackStatus SequencerMediaControl::status() const {
    switch (links_.engine.playState()) {
        case PlayState::Stopped:
            return MediaPlaybackStatus::Stopped;
        case PlayState::Paused:
            return MediaPlaybackStatus::Paused;
        default:
            return MediaPlaybackStatus::Playing;
    }
}

MediaTrack SequencerMediaControl::track() {
    const bool active = links_.engine.playState() != PlayState::Stopped;
    const PlayInfo* player = links_.sequencer ? links_.sequencer() : nullptr;
    const int started = player != nullptr ? player->lastStartedIndex() : -1;
    // Paused counts as active, so resuming keeps the serial. Playing the same index again after a
    // stop gives a new one, provided a call in between saw the stopped state.
    if (player != nullptr && active && (!wasActive_ || started != startedIndex_)) {
        const int index = player->entryInEngine();
        ++serial_;
        // the entry text holds the file name's bytes; the bus carries UTF-8
        entryText_ = shownText(links_.playlist.displayText(index));
        entryPath_ = links_.playlist.fullPath(index);
    }
    // Stored on every call, also when stopped or without a sequencer (-1), because the next call
    // compares against them.
    wasActive_ = active;
    startedIndex_ = started;

    MediaTrack track;
    // Serial 0 means no start has been seen yet. After a stop the last serial and entry stay.
    if (serial_ == 0) return track;
    track.serial = serial_;
    track.title = shownText(links_.engine.clipTitle());
    if (track.title.empty()) track.title = entryText_;
    track.artist = shownText(links_.engine.clipAuthor());
    track.lengthMs = links_.engine.lengthMs();
    track.path = entryPath_;
    return track;
}

std::int64_t SequencerMediaControl::positionMs() const { return links_.engine.positionMs(); }

bool SequencerMediaControl::hasEntries() const { return links_.playlist.count() > 0; }

double SequencerMediaControl::volume() const { return links_.volume.volume(); }

void SequencerMediaControl::setVolume(double volume) { links_.volume.setVolume(volume); }

}  // namespace wavelon
