#pragma once

#include <gst/gst.h>

#include <atomic>

namespace wavelon {

// While a stream plays, keeps what it leads to on the network: a remote server may name
// local files (file:, data: or any other scheme) in an HLS playlist, and playbin's
// demuxers would open them. Every source element added after the stream's own that
// reads anything but http or https is kept from ever starting (so a FIFO is never
// opened), and a playlist reaching an HLS demuxer that names such a reference never
// reaches it; either posts kRefused on the bus, with the reference as "uri".
class StreamGuard {
public:
    static constexpr const char* kRefused = "wavelon-stream-refused";

    StreamGuard() = default;
    ~StreamGuard() { keepToNetwork(false); }
    StreamGuard(const StreamGuard&) = delete;
    StreamGuard& operator=(const StreamGuard&) = delete;

    // UI thread: a stream's source is set (true) or another source (false). Sources
    // made outside the pipeline are held to the network too (NetworkOnlySource).
    void keepToNetwork(bool on);
    // Streaming threads: an element playbin sets up.
    void elementSetup(GstElement* playbin, GstElement* element) const;

private:
    std::atomic<bool> on_{false};
};

}  // namespace wavelon
