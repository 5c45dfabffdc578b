#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

#include "core/DropList.h"
#include "core/RemoteList.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace wavelon {

// What came back for a URL that may name a play list.
struct RemoteAnswer {
    enum class Outcome {
        List,     // a list's bytes, read whole
        NotList,  // a stream or anything else: left unread
        Failed,   // no answer, an error status, a forbidden redirect, or past a limit
    };
    Outcome outcome = Outcome::Failed;
    DropListKind kind = DropListKind::None;
    std::string url;    // where the answer came from, after redirects
    std::string body;   // List
    std::string error;  // Failed
};

struct RemoteFetchLimits {
    qint64 maxBytes = qint64(kMaxRemoteListBytes);
    int timeoutMs = kRemoteListTimeoutMs;
    int maxRedirects = 5;
};

// One GET of a URL that may name a play list, on the event loop: nothing here waits.
// Redirects are followed to http and https only. The body is read only when the name or
// the content type says list, and only up to the size limit, all within the time
// limit. `done` runs once, on the event loop, unless the fetch is destroyed first,
// which aborts it; `done` must not destroy the fetch.
class RemoteListFetch final : public QObject {
public:
    RemoteListFetch(QNetworkAccessManager& network, const std::string& url,
                    RemoteFetchLimits limits, std::function<void(RemoteAnswer)> done);
    ~RemoteListFetch() override;

private:
    void onHeaders();
    void onData();
    void onFinished();
    void finish(RemoteAnswer answer);
    void fail(const std::string& error);
    std::string currentUrl() const;

    std::string url_;
    RemoteFetchLimits limits_;
    std::function<void(RemoteAnswer)> done_;
    QPointer<QNetworkReply> reply_;
    QTimer deadline_;
    DropListKind kind_ = DropListKind::None;
    bool decided_ = false;
    QByteArray body_;
};

// Starts the fetch of a URL; what DropExpansion is given to reach remote lists.
using RemoteListFetcher = std::function<std::unique_ptr<RemoteListFetch>(
    const std::string& url, std::function<void(RemoteAnswer)> done)>;

// A fetcher over `network`, which outlives every fetch it starts.
RemoteListFetcher remoteListFetcher(QNetworkAccessManager& network, RemoteFetchLimits limits = {});

}  // namespace wavelon
