// The relay that carries bus messages from streaming threads to the UI thread.
#include "EngineFixture.h"

#include "engine/gst/BusRelay.h"

#include <QThread>

#include <thread>

namespace wavelon::enginetest {
namespace {

struct Delivered {
    // Third-clip comparisons apart, this is the number the relay passes to the handler, which need
    // not be the one in force when the handler runs.
    uint64_t generation;
    std::string name;
    // Worked out inside the handler, so it tells which thread ran the handler, not which one
    // posted.
    bool onCreatorThread;
};

class BusRelayTest : public ::testing::Test {
protected:
    BusRelayTest() : bus_(gst_bus_new()) {}
    ~BusRelayTest() override { gst_object_unref(bus_); }

    // The message has no source element, so its reference count depends on nothing but the test,
    // the bus and the relay. The caller owns the reference returned, and gst_bus_post takes it
    // over.
    GstMessage* application(const char* name) {
        return gst_message_new_application(nullptr, gst_structure_new_empty(name));
    }

    GstBus* bus_;
};

TEST_F(BusRelayTest, DeliversInOrderOnTheCreatingThread_StampedWithTheGeneration) {
    std::vector<Delivered> delivered;
    QThread* const creator = QThread::currentThread();
    BusRelay relay(bus_, [&](uint64_t generation, GstMessage* message) {
        delivered.push_back({generation, gst_structure_get_name(gst_message_get_structure(message)),
                             QThread::currentThread() == creator});
    });
    relay.setGeneration(4);
    std::thread streaming([&] {
        gst_bus_post(bus_, application("first"));
        gst_bus_post(bus_, application("second"));
    });
    streaming.join();
    // Both posts are done once the thread has joined, and this thread has not run its event loop
    // yet, so the list can only fill later, in runUntil.
    EXPECT_TRUE(delivered.empty()) << "nothing is handled on the posting thread";
    // Raised while the first two messages still wait. They must arrive with 4 all the same, which
    // shows that the stamp is taken at the post and not at the handling.
    relay.setGeneration(5);
    gst_bus_post(bus_, application("third"));
    ASSERT_TRUE(runUntil([&] { return delivered.size() == 3; }, 1000));
    EXPECT_EQ(delivered[0].name, "first");
    EXPECT_EQ(delivered[0].generation, 4u);
    EXPECT_EQ(delivered[1].name, "second");
    EXPECT_EQ(delivered[2].generation, 5u);
    for (const Delivered& d : delivered) EXPECT_TRUE(d.onCreatorThread);
}

// A message that outlives its handling keeps the element that posted it, and with it
// the whole pipeline of a finished clip, alive.
TEST_F(BusRelayTest, ReleasesEveryMessage_HandledOrStillQueued) {
    GstMessage* handled = application("handled");
    GstMessage* queued = application("queued");
    // Posting gives away the first reference. This second one keeps the message alive for the
    // count to be read: 2 means it is still held elsewhere, 1 that only the test holds it.
    gst_message_ref(handled);
    gst_message_ref(queued);
    {
        BusRelay relay(bus_, [](uint64_t, GstMessage*) {});
        gst_bus_post(bus_, handled);
        runFor(50);
        EXPECT_EQ(GST_MINI_OBJECT_REFCOUNT_VALUE(handled), 1);
        // No event loop runs between this post and the end of the block, so the relay is destroyed
        // with the message still queued.
        gst_bus_post(bus_, queued);
        EXPECT_EQ(GST_MINI_OBJECT_REFCOUNT_VALUE(queued), 2);
    }
    EXPECT_EQ(GST_MINI_OBJECT_REFCOUNT_VALUE(queued), 1);
    gst_message_unref(handled);
    gst_message_unref(queued);
}

// A pipeline left behind keeps its bus and may post on it: nothing of it comes through
// once another bus is watched, and the bus it was on is let go.
TEST_F(BusRelayTest, AfterAnotherBusIsWatched_TheFormerSaysNothingMore) {
    std::vector<std::string> delivered;
    GstBus* next = gst_bus_new();
    {
        BusRelay relay(bus_, [&](uint64_t, GstMessage* message) {
            delivered.push_back(gst_structure_get_name(gst_message_get_structure(message)));
        });
        gst_bus_post(bus_, application("before"));
        relay.watch(next);
        GstMessage* late = application("late");
        gst_message_ref(late);
        gst_bus_post(bus_, late);
        EXPECT_EQ(GST_MINI_OBJECT_REFCOUNT_VALUE(late), 1) << "dropped, not kept";
        gst_message_unref(late);
        gst_bus_post(next, application("next"));
        ASSERT_TRUE(runUntil([&] { return delivered.size() == 2; }, 1000));
        EXPECT_EQ(delivered, (std::vector<std::string>{"before", "next"}));
    }
    EXPECT_EQ(GST_OBJECT_REFCOUNT_VALUE(next), 1);
    gst_object_unref(next);
}

}  // namespace
}  // namespace wavelon::enginetest
