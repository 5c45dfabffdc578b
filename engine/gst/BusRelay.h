#pragma once

#include <gst/gst.h>

#include <QObject>

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

namespace wavelon {

// Carries a pipeline's bus messages to the thread that created the relay (the UI
// thread). The bus's sync handler runs on streaming threads, so it only stamps each
// message with the current source generation, queues it and, if no wake-up is pending,
// posts one queued call; that call hands every queued message to the handler.
class BusRelay : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(uint64_t generation, GstMessage* message)>;

    BusRelay(GstBus* bus, Handler handler);
    ~BusRelay() override;

    // Messages posted from now on belong to this generation. Call it only when no
    // streaming thread of the previous source is left (the pipeline is in NULL).
    void setGeneration(uint64_t generation) { generation_.store(generation); }

private:
    struct Entry {
        uint64_t generation;
        GstMessage* message;
    };

    static GstBusSyncReply onSyncMessage(GstBus* bus, GstMessage* message, gpointer relay);
    void drain();

    GstBus* bus_;
    Handler handler_;
    std::atomic<uint64_t> generation_{0};
    std::mutex mutex_;
    std::deque<Entry> queue_;
    bool wakePending_ = false;
};

}  // namespace wavelon
