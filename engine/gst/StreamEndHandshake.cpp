#include "engine/gst/StreamEndHandshake.h"

#include <QThread>

namespace wavelon {

std::string StreamEndHandshake::ask(std::function<std::optional<std::string>()> question) {
    if (QThread::currentThread() == context_->thread()) return question().value_or("");
    auto exchange = std::make_shared<Exchange>();
    {
        std::lock_guard lock(mutex_);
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
            if (std::optional<std::string> answer = question()) finish(*answer);
        },
        Qt::QueuedConnection);

    std::unique_lock lock(exchange->mutex);
    if (!exchange->changed.wait_for(lock, kWait,
                                    [&] { return exchange->done || exchange->takenUp; })) {
        exchange->done = true;  // too late: the stream ends as if nobody had answered
        return {};
    }
    if (!exchange->changed.wait_for(lock, kLaterWait, [&] { return exchange->done; })) {
        exchange->done = true;
        return {};
    }
    return exchange->answer;
}

void StreamEndHandshake::answer(const std::string& answer) { finish(answer); }

void StreamEndHandshake::finish(const std::string& answer) {
    std::shared_ptr<Exchange> exchange;
    {
        std::lock_guard lock(mutex_);
        exchange.swap(current_);
    }
    if (!exchange) return;
    {
        std::lock_guard lock(exchange->mutex);
        if (exchange->done) return;
        exchange->answer = answer;
        exchange->done = true;
    }
    exchange->changed.notify_all();
}

void StreamEndHandshake::cancel() { finish({}); }

}  // namespace wavelon
