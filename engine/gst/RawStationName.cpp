/*
 * Asks a server for its icy-name over a bare socket, so that the header's bytes arrive undecoded.
 * read() starts a thread that sends the request, follows redirects, looks the header up and hands
 * it to done. The cancellable is shared with that thread: cancel() trips it to break off blocking
 * socket calls, then joins. Neither member has a lock, so read() and cancel() belong to one
 * calling thread, and done must call neither, since the reader cannot join itself.
 */
#include "engine/gst/RawStationName.h"

#include "text/PlainText.h"

#include <gio/gio.h>

#include <chrono>

namespace wavelon {
namespace {

constexpr std::size_t kMaxHeadBytes = 8 * 1024;
constexpr guint kIoTimeoutSeconds = 5;
constexpr auto kMaxReadTime = std::chrono::seconds(8);
constexpr int kMaxRedirects = 3;

struct Answer {
    unsigned status = 0;
    std::string head;
};

// The status line and headers of `url`'s answer; the body is never read.
std::optional<Answer> askHead(const std::string& url, GCancellable* cancellable) {
    // G_URI_FLAGS_ENCODED keeps percent escapes as written, so path and query go into the request
    // unchanged.
    GUri* uri = g_uri_parse(url.c_str(), G_URI_FLAGS_ENCODED, nullptr);
    if (!uri) return std::nullopt;
    const std::string scheme = asciiLowered(g_uri_get_scheme(uri));
    const bool tls = scheme == "https";
    const char* host = g_uri_get_host(uri);
    if ((scheme != "http" && !tls) || !host || !*host) {
        g_uri_unref(uri);
        return std::nullopt;
    }
    const int port = g_uri_get_port(uri) > 0 ? g_uri_get_port(uri) : (tls ? 443 : 80);
    std::string target = *g_uri_get_path(uri) ? g_uri_get_path(uri) : "/";
    if (const char* query = g_uri_get_query(uri)) target += std::string("?") + query;
    std::string authority = host;
    // GUri gives an IPv6 host without brackets: "::1" with port 8000 becomes "[::1]:8000".
    if (authority.find(':') != std::string::npos) authority = "[" + authority + "]";
    if (g_uri_get_port(uri) > 0) authority += ":" + std::to_string(port);
    const std::string request = "GET " + target + " HTTP/1.0\r\nHost: " + authority +
                                "\r\nIcy-MetaData: 1\r\nConnection: close\r\n\r\n";
    GSocketClient* client = g_socket_client_new();
    g_socket_client_set_timeout(client, kIoTimeoutSeconds);
    g_socket_client_set_tls(client, tls);
    GSocketConnection* connection =
        g_socket_client_connect_to_host(client, host, guint16(port), cancellable, nullptr);
    g_uri_unref(uri);
    g_object_unref(client);
    if (!connection) return std::nullopt;

    std::optional<Answer> answer;
    GOutputStream* out = g_io_stream_get_output_stream(G_IO_STREAM(connection));
    GInputStream* in = g_io_stream_get_input_stream(G_IO_STREAM(connection));
    if (g_output_stream_write_all(out, request.data(), request.size(), nullptr, cancellable,
                                  nullptr)) {
        // The socket timeout restarts with each read, so a server trickling bytes would never hit
        // it; this deadline bounds the sum. It is checked between reads, so the last one may run
        // up to 5 seconds past it.
        const auto deadline = std::chrono::steady_clock::now() + kMaxReadTime;
        std::string head;
        char buffer[1024];
        std::size_t end = std::string::npos;
        while (end == std::string::npos && head.size() < kMaxHeadBytes &&
               std::chrono::steady_clock::now() < deadline) {
            const gssize got = g_input_stream_read(in, buffer, sizeof buffer, cancellable, nullptr);
            if (got <= 0) break;
            head.append(buffer, std::size_t(got));
            // Searching the whole head again finds a blank line split across two reads.
            end = head.find("\r\n\r\n");
        }
        if (end != std::string::npos) {
            head.resize(end);
            // "HTTP/1.1 200 OK", or "ICY 200 OK" from old stations
            const std::size_t space = head.find(' ');
            // atoi stops after the digits. A line without a space gives 0, which nameAnswered
            // takes as a final answer, not a redirect.
            const unsigned status =
                space == std::string::npos ? 0 : unsigned(std::atoi(head.c_str() + space + 1));
            answer = Answer{status, std::move(head)};
        }
    }
    g_io_stream_close(G_IO_STREAM(connection), nullptr, nullptr);
    g_object_unref(connection);
    return answer;
}

std::string nameAnswered(std::string url, GCancellable* cancellable) {
    // Four requests at most: the first and three redirects. A fourth redirect gives "".
    for (int redirects = 0; redirects <= kMaxRedirects; ++redirects) {
        const std::optional<Answer> answer = askHead(url, cancellable);
        if (!answer) return {};
        if (answer->status < 300 || answer->status >= 400)
            return rawHeaderValue(answer->head, "icy-name").value_or(std::string());
        const auto location = rawHeaderValue(answer->head, "location");
        if (!location) return {};
        gchar* next =
            g_uri_resolve_relative(url.c_str(), location->c_str(), G_URI_FLAGS_ENCODED, nullptr);
        if (!next) return {};
        url = next;
        g_free(next);
    }
    return {};
}

}  // namespace

std::optional<std::string> rawHeaderValue(std::string_view head, std::string_view name) {
    const std::string wanted = asciiLowered(name);
    // the status line first, then a header a line
    for (std::size_t start = head.find("\r\n"); start != std::string_view::npos;) {
        start += 2;
        const std::size_t end = head.find("\r\n", start);
        const std::string_view line = head.substr(start, end - start);
        // Moved on before the continue below, which would otherwise loop on the same line. On the
        // last line it is npos and ends the loop.
        start = end;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        if (asciiLowered(trimmedAscii(line.substr(0, colon))) == wanted)
            return std::string(trimmedAscii(line.substr(colon + 1)));
    }
    return std::nullopt;
}

void RawStationName::read(const std::string& url, Done done) {
    cancel();
    cancellable_ = g_cancellable_new();
    GCancellable* cancellable = G_CANCELLABLE(g_object_ref(cancellable_));
    reader_ = std::thread([url, done = std::move(done), cancellable] {
        const std::string name = nameAnswered(url, cancellable);
        // If cancel() comes just after this check, done still runs, but cancel() returns only once
        // the thread has ended.
        if (!g_cancellable_is_cancelled(cancellable)) done(name);
        g_object_unref(cancellable);
    });
}

void RawStationName::cancel() {
    // Stays set after the reader finishes, so a finished thread is still joined; assigning over or
    // destroying a joinable std::thread ends the process.
    if (!cancellable_) return;
    g_cancellable_cancel(cancellable_);
    if (reader_.joinable()) reader_.join();
    g_object_unref(cancellable_);
    cancellable_ = nullptr;
}

}  // namespace wavelon
