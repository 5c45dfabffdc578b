#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

// GIO's own headers clash with Qt's keywords where both are included
struct _GCancellable;

namespace wavelon {

// The value of a header, as the bytes the server sent, in the head of an HTTP answer
// (status line and headers, without the blank line); the name in any letter case.
std::optional<std::string> rawHeaderValue(std::string_view head, std::string_view name);

// The HTTP source gets a station's name (icy-name) from libsoup already made UTF-8, a
// name in the Korean code page with its bytes replaced. The name is asked of the server
// again here, off the UI thread, reading the answer's headers alone: at most a few KiB
// and a few seconds, redirects to http or https followed; https checked as the HTTP
// source checks it.
class RawStationName {
public:
    // Worker thread: the name's bytes as sent, "" when none came.
    using Done = std::function<void(const std::string& bytes)>;

    RawStationName() = default;
    ~RawStationName() { cancel(); }
    RawStationName(const RawStationName&) = delete;
    RawStationName& operator=(const RawStationName&) = delete;

    // Reads the name `url` answers with; a read still going on is given up.
    void read(const std::string& url, Done done);
    // Gives up the read going on; done is not called after this returns.
    void cancel();

private:
    _GCancellable* cancellable_ = nullptr;
    std::thread reader_;
};

}  // namespace wavelon
