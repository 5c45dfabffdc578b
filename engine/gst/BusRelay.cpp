#include "engine/gst/BusRelay.h"

#include <utility>

namespace wavelon {

BusRelay::BusRelay(GstBus* bus, Handler handler)
    : bus_(GST_BUS(gst_object_ref(bus))), handler_(std::move(handler)) {
    gst_bus_set_sync_handler(bus_, &BusRelay::onSyncMessage, this, nullptr);
}

BusRelay::~BusRelay() {
    gst_bus_set_sync_handler(bus_, nullptr, nullptr, nullptr);
    for (Entry& entry : queue_) gst_message_unref(entry.message);
    gst_object_unref(bus_);
}

GstBusSyncReply BusRelay::onSyncMessage(GstBus*, GstMessage* message, gpointer data) {
    auto* relay = static_cast<BusRelay*>(data);
    bool wake = false;
    {
        std::lock_guard lock(relay->mutex_);
        // a sync handler that drops a message owns the bus's reference to it
        relay->queue_.push_back({relay->generation_.load(), message});
        wake = !relay->wakePending_;
        relay->wakePending_ = true;
    }
    if (wake) QMetaObject::invokeMethod(relay, &BusRelay::drain, Qt::QueuedConnection);
    return GST_BUS_DROP;
}

void BusRelay::drain() {
    std::deque<Entry> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
        wakePending_ = false;
    }
    // the handler may stop or restart the engine; later entries are still delivered
    // and judged by their own generation
    while (!batch.empty()) {
        Entry entry = batch.front();
        batch.pop_front();
        handler_(entry.generation, entry.message);
        gst_message_unref(entry.message);
    }
}

}  // namespace wavelon
