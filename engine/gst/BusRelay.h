#pragma once

#include <gst/gst.h>

#include <QObject>

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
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

    // The messages of `bus` come through from now on, and no more of the bus before: a
    // pipeline left behind says nothing, even from a thread already posting.
    void watch(GstBus* bus);
    // Messages posted from now on belong to this generation. Call it only when no
    // streaming thread of the previous source is left (the pipeline is in NULL).
    void setGeneration(uint64_t generation) { inbox_->generation.store(generation); }

private:
    struct Entry {
        uint64_t generation;
        GstMessage* message;
    };
    // Shared with the sync handlers, which may still run after their bus was let go.
    struct Inbox {
        std::mutex mutex;
        BusRelay* relay;       // nullptr once the relay is gone
        uint64_t current = 0;  // the tap of the bus watched now
        std::atomic<uint64_t> generation{0};
        std::deque<Entry> queue;
        bool wakePending = false;
    };
    // One bus's sync handler's data.
    struct Tap {
        std::shared_ptr<Inbox> inbox;
        uint64_t id;
    };

    static GstBusSyncReply onSyncMessage(GstBus* bus, GstMessage* message, gpointer tap);
    void unwatch();
    void drain();

    std::shared_ptr<Inbox> inbox_;
    GstBus* bus_ = nullptr;
    Handler handler_;
};

}  // namespace wavelon
