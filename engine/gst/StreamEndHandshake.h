#pragma once

#include <QObject>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace wavelon {

// Lets a streaming thread ask the UI thread a question and wait briefly for the answer
// (the pipeline's about-to-finish must be answered before its handler returns).
// close() wakes a waiting ask at once and answers every later one at once, until
// open(): a stop or seek that waits for the streaming threads never has one of them
// wait on a question the UI thread cannot take up, which holds up both (and can leave
// playbin's end-of-group handling waiting on a lock the stopping thread holds).
class StreamEndHandshake {
public:
    // uiContext: an object living on the UI thread; questions run there.
    explicit StreamEndHandshake(QObject* uiContext) : context_(uiContext) {}

    // Any thread. Runs `question` on the UI thread (directly when called there) and
    // returns its answer; "" when the UI thread did not take the question up within
    // the wait, or when closed. A question taken up is waited for; one that gives no
    // answer yet (nullopt) is waited for until answer() or kLaterWait.
    std::string ask(std::function<std::optional<std::string>()> question);

    // UI thread: gives the answer to the question put off. False when none waits for it
    // (it timed out or was cancelled): the answer reaches no streaming thread, not even
    // one whose own question has not been taken up yet.
    bool answer(const std::string& answer);

    // UI thread: a waiting ask returns "", an answer still being made is dropped, and
    // every ask returns "" at once until open().
    void close();
    void open();

private:
    struct Exchange {
        std::mutex mutex;
        std::condition_variable changed;
        bool takenUp = false;
        bool done = false;
        std::string answer;
    };
    static constexpr std::chrono::milliseconds kWait{500};
    static constexpr std::chrono::milliseconds kLaterWait{3000};

    bool finish(const std::string& answer, bool onlyPutOff);

    QObject* context_;
    std::mutex mutex_;
    std::shared_ptr<Exchange> current_;
    bool closed_ = false;
};

}  // namespace wavelon
