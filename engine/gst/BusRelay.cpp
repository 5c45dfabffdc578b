#include "engine/gst/BusRelay.h"

#include <utility>

namespace wavelon {

BusRelay::BusRelay(GstBus* bus, Handler handler)
    : inbox_(std::make_shared<Inbox>()), handler_(std::move(handler)) {
    inbox_->relay = this;
    watch(bus);
}

BusRelay::~BusRelay() {
    unwatch();
    std::lock_guard lock(inbox_->mutex);
    inbox_->relay = nullptr;
    for (Entry& entry : inbox_->queue) gst_message_unref(entry.message);
    inbox_->queue.clear();
}

void BusRelay::watch(GstBus* bus) {
    unwatch();
    uint64_t id = 0;
    {
        std::lock_guard lock(inbox_->mutex);
        id = ++inbox_->current;
    }
    bus_ = GST_BUS(gst_object_ref(bus));
    gst_bus_set_sync_handler(bus_, &BusRelay::onSyncMessage, new Tap{inbox_, id},
                             [](gpointer tap) { delete static_cast<Tap*>(tap); });
}

void BusRelay::unwatch() {
    if (!bus_) return;
    {
        std::lock_guard lock(inbox_->mutex);
        ++inbox_->current;  // a handler already running on the bus drops what it posts
    }
    gst_bus_set_sync_handler(bus_, nullptr, nullptr, nullptr);
    // what a pipeline left behind posts is dropped, not kept until it goes, if ever
    gst_bus_set_flushing(bus_, TRUE);
    gst_object_unref(bus_);
    bus_ = nullptr;
}

GstBusSyncReply BusRelay::onSyncMessage(GstBus*, GstMessage* message, gpointer data) {
    const auto* tap = static_cast<Tap*>(data);
    Inbox& inbox = *tap->inbox;
    std::lock_guard lock(inbox.mutex);
    // a sync handler that drops a message owns the bus's reference to it
    if (tap->id != inbox.current || !inbox.relay) {
        gst_message_unref(message);
        return GST_BUS_DROP;
    }
    inbox.queue.push_back({inbox.generation.load(), message});
    if (!std::exchange(inbox.wakePending, true))
        QMetaObject::invokeMethod(inbox.relay, &BusRelay::drain, Qt::QueuedConnection);
    return GST_BUS_DROP;
}

void BusRelay::drain() {
    std::deque<Entry> batch;
    {
        std::lock_guard lock(inbox_->mutex);
        batch.swap(inbox_->queue);
        inbox_->wakePending = false;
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
