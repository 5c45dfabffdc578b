// The question a streaming thread puts to the UI thread at a stream's end.
#include "EngineFixture.h"

#include "engine/gst/StreamEndHandshake.h"

#include <QObject>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace wavelon::enginetest {
namespace {

class StreamEndHandshakeTest : public ::testing::Test {
protected:
    // Asks from a streaming thread; `question` runs on this thread's event loop.
    void askAside(std::function<std::optional<std::string>()> question) {
        asker_ = std::thread([this, question = std::move(question)] {
            answer_ = handshake_.ask(question);
            asked_ = true;
        });
    }
    std::string waitForAnswer() {
        EXPECT_TRUE(runUntil([&] { return asked_.load(); }));
        asker_.join();
        return answer_;
    }

    QObject context_;
    StreamEndHandshake handshake_{&context_};
    std::thread asker_;
    std::atomic<bool> asked_{false};
    std::string answer_;
};

TEST_F(StreamEndHandshakeTest, AQuestionPutOff_TakesTheLaterAnswer) {
    bool putOff = false;
    askAside([&]() -> std::optional<std::string> {
        putOff = true;
        return std::nullopt;
    });
    ASSERT_TRUE(runUntil([&] { return putOff; }));
    EXPECT_TRUE(handshake_.answer("file:///next.wav"));
    EXPECT_EQ(waitForAnswer(), "file:///next.wav");
    EXPECT_FALSE(handshake_.answer("file:///again.wav"));  // nobody waits any more
}

// An answer meant for a question cut short must not reach the next asker, whose own
// question is still on its way to the UI thread.
TEST_F(StreamEndHandshakeTest, AnAnswerNobodyWaitsFor_ReachesNoLaterAsker) {
    askAside([] { return std::optional<std::string>("file:///own.wav"); });
    // the asker waits while its question is queued here: the event loop has not run yet
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(handshake_.answer("file:///stale.wav"));
    EXPECT_EQ(waitForAnswer(), "file:///own.wav");
}

TEST_F(StreamEndHandshakeTest, Closed_AWaitingAskEndsEmpty_AndLaterOnesAtOnce) {
    bool putOff = false;
    askAside([&]() -> std::optional<std::string> {
        putOff = true;
        return std::nullopt;
    });
    ASSERT_TRUE(runUntil([&] { return putOff; }));
    handshake_.close();
    EXPECT_EQ(waitForAnswer(), "");
    EXPECT_FALSE(handshake_.answer("file:///next.wav"));

    // while the UI thread is away, waiting for the streaming threads itself
    bool asked = false;
    const auto question = [&] {
        asked = true;
        return std::optional<std::string>("file:///next.wav");
    };
    std::thread([&] { EXPECT_EQ(handshake_.ask(question), ""); }).join();
    handshake_.open();
    runFor(50);
    EXPECT_FALSE(asked);
}

}  // namespace
}  // namespace wavelon::enginetest
