#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace wavelon::enginetest {

// A one-thread HTTP server on a free local port. Each connection reads the request and
// gets the next of the given answers (the last one again once they are used up),
// written as they stand, and is then closed. Answering can be stopped, after which
// connections are refused; a server made not to answer takes connections and never
// says anything. A server of answers by path gives each request the answer of its path,
// or 404.
class TestHttpServer {
public:
    explicit TestHttpServer(std::vector<std::string> answers, bool answering = true);
    struct ByPath {
        std::map<std::string, std::string> answers;
    };
    explicit TestHttpServer(ByPath answersByPath);
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    std::string url(const std::string& path) const;
    // Closes the listening socket: from now on a connection is refused.
    void refuse();
    int connections() const { return connections_.load(); }

    // An answer of status 200 with this type and body and no length, as a station sends.
    static std::string stream(const std::string& type, const std::string& body);

private:
    void serve();
    const std::string& answerTo(const std::string& request, std::size_t& next) const;

    std::vector<std::string> answers_;
    std::map<std::string, std::string> answersByPath_;
    bool answering_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> connections_{0};
    std::mutex clientMutex_;
    int client_ = -1;
    std::thread thread_;
};

}  // namespace wavelon::enginetest
