/*
 * Passes a question from a streaming thread to the UI thread and its answer back through an
 * Exchange that both sides share. ask publishes the exchange, queues the question and waits in two
 * steps; finish takes the exchange out and wakes the asker. Where both locks are held, mutex_ is
 * taken before the exchange's own.
 */
#include "engine/gst/StreamEndHandshake.h"

#include <QThread>

namespace wavelon {

std::string StreamEndHandshake::ask(std::function<std::optional<std::string>()> question) {
    // Waiting here would block the very thread that has to answer, so a question put off gives "".
    if (QThread::currentThread() == context_->thread()) return question().value_or("");
    // Shared ownership, because the queued call may run after the asker has timed out and left.
    auto exchange = std::make_shared<Exchange>();
    {
        std::lock_guard lock(mutex_);
        if (closed_) return {};
        current_ = exchange;
    }
    QMetaObject::invokeMethod(
        context_,
        [this, exchange, question = std::move(question)] {
            {
                std::lock_guard lock(exchange->mutex);
                if (exchange->done) return;  // the asker gave up or was cancelled
                exchange->takenUp = true;
            }
            exchange->changed.notify_all();
            if (std::optional<std::string> answer = question()) finish(*answer, false);
        },
        Qt::QueuedConnection);

    std::unique_lock lock(exchange->mutex);
    if (!exchange->changed.wait_for(lock, kWait,
                                    [&] { return exchange->done || exchange->takenUp; })) {
        exchange->done = true;  // too late: the stream ends as if nobody had answered
        return {};
    }
    // Once taken up, the question gets the longer limit, 3000 ms instead of 500.
    if (!exchange->changed.wait_for(lock, kLaterWait, [&] { return exchange->done; })) {
        exchange->done = true;
        return {};
    }
    return exchange->answer;
}

bool StreamEndHandshake::answer(const std::string& answer) { return finish(answer, true); }

bool StreamEndHandshake::finish(const std::string& answer, bool onlyPutOff) {
    std::shared_ptr<Exchange> exchange;
    {
        std::lock_guard lock(mutex_);
        if (!current_) return false;
        if (onlyPutOff) {
            std::lock_guard exchangeLock(current_->mutex);
            if (!current_->takenUp) return false;  // its own question is still to come
        }
        // Emptying current_ makes a second answer to the same question return false.
        exchange.swap(current_);
    }
    {
        std::lock_guard lock(exchange->mutex);
        if (exchange->done) return false;  // the asker gave up
        exchange->answer = answer;
        exchange->done = true;
    }
    exchange->changed.notify_all();
    return true;
}

// closed_ is set before the waiting ask is woken, so an ask arriving in between is turned away.
void StreamEndHandshake::close() {
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
    }
    finish({}, false);
}

void StreamEndHandshake::open() {
    std::lock_guard lock(mutex_);
    closed_ = false;
}

}  // namespace wavelon
