/*
 * Runs one GET through the signals of its reply and ends in a single call of the callback. The
 * headers decide first: an error status, a type that is no list or too large a declared length
 * ends the fetch before the body is used. Otherwise the body gathers piece by piece under the size
 * limit until the reply finishes. Every ending, the deadline included, goes through finish(),
 * which clears the callback, so handlers test it to learn whether the fetch is over.
 */
#include "platform/desktop/RemoteListFetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace wavelon {

namespace {

bool isWebScheme(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

}  // namespace

RemoteListFetch::RemoteListFetch(QNetworkAccessManager& network, const std::string& url,
                                 RemoteFetchLimits limits, std::function<void(RemoteAnswer)> done)
    : url_(url), limits_(limits), done_(std::move(done)) {
    QNetworkRequest request(QUrl(QString::fromStdString(url), QUrl::StrictMode));
    // Under this policy Qt holds each redirect until redirectAllowed is emitted, which lets the
    // handler below look at the target first.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(limits.maxRedirects);
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] {
        fail("no whole answer within " + std::to_string(limits_.timeoutMs) + " ms");
    });
    // Started once and never restarted, so redirects and a slow body share the same time.
    deadline_.start(limits.timeoutMs);
    if (!isWebScheme(request.url())) {
        // the answer still comes from the event loop, as it would from the network
        QTimer::singleShot(0, this, [this] { fail("not an http or https URL"); });
        return;
    }
    reply_ = network.get(request);
    connect(reply_, &QNetworkReply::redirected, this, [this](const QUrl& target) {
        // a server may not lead the player to the machine's own files or elsewhere
        if (isWebScheme(target))
            emit reply_->redirectAllowed();
        else
            fail("redirected to " + target.toString().toStdString());
    });
    connect(reply_, &QNetworkReply::metaDataChanged, this, &RemoteListFetch::onHeaders);
    connect(reply_, &QNetworkReply::readyRead, this, &RemoteListFetch::onData);
    connect(reply_, &QNetworkReply::finished, this, &RemoteListFetch::onFinished);
}

// The callback is cleared and the signals cut before the abort, which would otherwise report an
// end to an object being destroyed.
RemoteListFetch::~RemoteListFetch() {
    done_ = nullptr;
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
}

std::string RemoteListFetch::currentUrl() const {
    return reply_ ? reply_->url().toString(QUrl::FullyEncoded).toStdString() : url_;
}

void RemoteListFetch::onHeaders() {
    // Both metaDataChanged and onData lead here; the flag makes the decision happen once.
    if (decided_ || !reply_) return;
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300 && status < 400) return;  // a redirect, followed or refused
    decided_ = true;
    if (status >= 400) {
        fail("the server answered " + std::to_string(status));
        return;
    }
    const std::string type =
        reply_->header(QNetworkRequest::ContentTypeHeader).toString().toStdString();
    kind_ = remoteListKind(url_, type);
    // The URL asked for is judged first, and the one redirected to only when that names no list.
    if (kind_ == DropListKind::None) kind_ = remoteListKind(currentUrl(), type);
    if (kind_ == DropListKind::None) {
        RemoteAnswer answer;
        answer.outcome = RemoteAnswer::Outcome::NotList;
        answer.url = currentUrl();
        finish(std::move(answer));
        return;
    }
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    // A reply that declares no length passes here and is held to the limit by the count in onData.
    if (length.isValid() && length.toLongLong() > limits_.maxBytes)
        fail("a list of " + std::to_string(length.toLongLong()) + " bytes");
}

void RemoteListFetch::onData() {
    if (!reply_) return;
    if (!decided_) onHeaders();
    // onHeaders may just have finished the fetch and cleared reply_.
    if (!done_ || !reply_) return;
    // One byte past the limit is enough to tell. With a limit of 100 and 90 bytes held, at most 11
    // are read: 100 in all still passes, 101 fails.
    body_ += reply_->read(limits_.maxBytes + 1 - body_.size());
    if (body_.size() > limits_.maxBytes)
        fail("a list past " + std::to_string(limits_.maxBytes) + " bytes");
}

void RemoteListFetch::onFinished() {
    if (!done_ || !reply_) return;
    if (reply_->error() != QNetworkReply::NoError) {
        fail(reply_->errorString().toStdString());
        return;
    }
    // Collects what is left in the reply, and decides on the headers if that has not happened yet.
    // Either can end the fetch, hence the test that follows.
    onData();
    if (!done_) return;
    RemoteAnswer answer;
    answer.outcome = RemoteAnswer::Outcome::List;
    answer.kind = kind_;
    answer.url = currentUrl();
    answer.body = body_.toStdString();
    finish(std::move(answer));
}

void RemoteListFetch::fail(const std::string& error) {
    RemoteAnswer answer;
    // Read before finish(), which lets go of the reply that knows the redirected URL.
    answer.url = currentUrl();
    answer.error = error;
    finish(std::move(answer));
}

void RemoteListFetch::finish(RemoteAnswer answer) {
    // Moved out and cleared first, so a second ending finds nothing to call.
    std::function<void(RemoteAnswer)> done = std::move(done_);
    done_ = nullptr;
    if (!done) return;
    deadline_.stop();
    if (reply_) {
        // deleting it closes its connection; an abort here, inside the reply's own
        // signals, would report its end a second time
        reply_->disconnect(this);
        reply_->deleteLater();
        reply_ = nullptr;
    }
    done(std::move(answer));
}

RemoteListFetcher remoteListFetcher(QNetworkAccessManager& network, RemoteFetchLimits limits) {
    // The network manager is captured by reference, the limits by value.
    return [&network, limits](const std::string& url, std::function<void(RemoteAnswer)> done) {
        return std::make_unique<RemoteListFetch>(network, url, limits, std::move(done));
    };
}

}  // namespace wavelon
