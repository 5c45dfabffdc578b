#include "engine/gst/StreamEndHandshake.h"

#include <QThread>

namespace wavelon {

std::string StreamEndHandshake::ask(std::function<std::string()> question) {
    if (QThread::currentThread() == context_->thread()) return question();
    auto exchange = std::make_shared<Exchange>();
    {
        std::lock_guard lock(mutex_);
        current_ = exchange;
    }
    QMetaObject::invokeMethod(
        context_,
        [exchange, question = std::move(question)] {
            {
                std::lock_guard lock(exchange->mutex);
                if (exchange->done) return;  // the asker gave up or was cancelled
                exchange->takenUp = true;
            }
            std::string answer = question();
            {
                std::lock_guard lock(exchange->mutex);
                if (!exchange->done) exchange->answer = std::move(answer);
                exchange->done = true;
            }
            exchange->changed.notify_all();
        },
        Qt::QueuedConnection);

    std::unique_lock lock(exchange->mutex);
    if (!exchange->changed.wait_for(lock, kWait,
                                    [&] { return exchange->done || exchange->takenUp; })) {
        exchange->done = true;  // too late: the stream ends as if nobody had answered
        return {};
    }
    exchange->changed.wait(lock, [&] { return exchange->done; });
    return exchange->answer;
}

void StreamEndHandshake::cancel() {
    std::shared_ptr<Exchange> exchange;
    {
        std::lock_guard lock(mutex_);
        exchange.swap(current_);
    }
    if (!exchange) return;
    {
        std::lock_guard lock(exchange->mutex);
        exchange->done = true;
        exchange->answer.clear();
    }
    exchange->changed.notify_all();
}

}  // namespace wavelon
