/*
 * Serves canned HTTP answers on the loopback address, one connection at a time, from a thread of
 * its own. The constructor binds the socket and starts serve(), which accepts, reads a request,
 * asks answerTo() for the reply and sends it. Stopping sets stopping_, shuts down the current
 * client under clientMutex_ to end a blocked recv or send, and joins before closing the listener.
 */
#include "TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace wavelon::enginetest {

TestHttpServer::TestHttpServer(std::vector<std::string> answers, bool answering)
    : answers_(std::move(answers)), answering_(answering) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("no test server socket");
    port_ = ntohs(address.sin_port);
    // Without the thread the system still completes connections into the listen queue, but
    // connections() stays 0.
    if (answering_) thread_ = std::thread([this] { serve(); });
}

// Delegating with answering off holds the thread back until answersByPath_ is filled, which
// serve() reads without a lock.
TestHttpServer::TestHttpServer(ByPath answersByPath)
    : TestHttpServer(std::vector<std::string>{}, false) {
    answersByPath_ = std::move(answersByPath.answers);
    answering_ = true;
    thread_ = std::thread([this] { serve(); });
}

TestHttpServer::~TestHttpServer() {
    stopping_ = true;
    {
        std::lock_guard lock(clientMutex_);
        if (client_ >= 0) ::shutdown(client_, SHUT_RDWR);
    }
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
}

std::string TestHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void TestHttpServer::refuse() {
    stopping_ = true;
    {
        std::lock_guard lock(clientMutex_);
        if (client_ >= 0) ::shutdown(client_, SHUT_RDWR);
    }
    if (thread_.joinable()) thread_.join();
    ::close(listener_);
    listener_ = -1;
}

std::string TestHttpServer::stream(const std::string& type, const std::string& body) {
    return "HTTP/1.0 200 OK\r\nContent-Type: " + type + "\r\nicy-name: Test Station\r\n\r\n" + body;
}

const std::string& TestHttpServer::answerTo(const std::string& request, std::size_t& next) const {
    static const std::string notFound = "HTTP/1.0 404 Not Found\r\n\r\n";
    // With two answers the indexes run 0, 1, 1; the list must hold at least one.
    if (answersByPath_.empty()) return answers_[std::min(next++, answers_.size() - 1)];
    // "GET /a HTTP/1.0" gives start 4 and path "/a". With no space, npos + 1 wraps to 0 and the
    // whole text is looked up.
    const std::size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    const auto found = answersByPath_.find(path);
    return found == answersByPath_.end() ? notFound : found->second;
}

void TestHttpServer::serve() {
    for (std::size_t next = 0; !stopping_;) {
        pollfd waiting{listener_, POLLIN, 0};
        // The timeout brings the loop back to stopping_ when no connection arrives.
        if (::poll(&waiting, 1, 50) <= 0) continue;
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        ++connections_;
        {
            std::lock_guard lock(clientMutex_);
            client_ = client;
        }
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            request.append(buffer, std::size_t(got));
        }
        const std::string& answer = answerTo(request, next);
        for (std::size_t sent = 0; sent < answer.size() && !stopping_;) {
            // send may take only part of the answer; MSG_NOSIGNAL turns a vanished peer into an
            // error instead of SIGPIPE.
            const ssize_t wrote =
                ::send(client, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
            if (wrote <= 0) break;
            sent += std::size_t(wrote);
        }
        {
            // Cleared before the close, so that a stopping thread cannot shut down a descriptor
            // number already given to something else.
            std::lock_guard lock(clientMutex_);
            client_ = -1;
        }
        ::close(client);
    }
}

}  // namespace wavelon::enginetest
