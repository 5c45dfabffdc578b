#pragma once

#include <functional>

#include "core/TransportCommand.h"
#include "platform/mpris/MediaPlayerControl.h"

namespace wavelon {

class PlayInfo;
class PlaybackEngine;
class Playlist;
class VolumeControl;

struct SequencerLinks {
    PlaybackEngine& engine;
    VolumeControl& volume;
    Playlist& playlist;
    // The sequencer, nullptr until the main window has loaded it.
    std::function<PlayInfo*()> sequencer;
    std::function<void()> quit;
    std::function<void()> raise;
    std::function<void(const std::vector<std::string>&)> open;
    // Told of each transport command before the sequencer runs it; may be empty.
    std::function<void(TransportCommand)> commanded;
};

// MediaPlayerControl over the sequencer, the engine and the play list: the commands go
// to the sequencer's own operations, so every rule of the play modes holds for them.
// The entry shown is taken when a clip starts (the engine leaves the stopped state, or
// the sequencer starts another entry), so clicks in the lists and removals made while
// it plays do not change what the desktop shows.
class SequencerMediaControl final : public MediaPlayerControl {
public:
    explicit SequencerMediaControl(SequencerLinks links);

    void play() override;
    void pause() override;
    void stop() override;
    void next() override;
    void previous() override;
    void seekMs(std::int64_t positionMs) override;
    void quit() override;
    void raise() override;
    void open(const std::vector<std::string>& locations) override;

    MediaPlaybackStatus status() const override;
    MediaTrack track() override;
    std::int64_t positionMs() const override;
    bool hasEntries() const override;
    double volume() const override;
    void setVolume(double volume) override;

private:
    template <typename Command>
    void withSequencer(TransportCommand transport, Command command);

    SequencerLinks links_;
    std::uint64_t serial_ = 0;
    bool wasActive_ = false;
    int startedIndex_ = -1;
    std::string entryText_;
    std::string entryPath_;
};

}  // namespace wavelon
