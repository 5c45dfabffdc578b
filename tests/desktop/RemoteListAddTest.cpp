/*
 * Runs the adding of web addresses to the playlist against a small local HTTP server. RouteServer
 * holds canned answers by path and notes each path asked for; the RemoteListAdd fixture puts an
 * address through PathAdder and reads back what the playlist then holds. The cases settle when an
 * address is opened as a list and when it is entered as it stands, which is also what happens to a
 * list that could not be had. The last test drives DropExpansion directly, to see its steps and
 * its wake-up when a server stalls.
 */
#include <QNetworkAccessManager>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/Playlist.h"
#include "platform/desktop/AddQueue.h"
#include "platform/desktop/DropExpansion.h"
#include "platform/desktop/PathAdder.h"
#include "tests/support/CountedBeeps.h"

namespace wavelon {
namespace {

// An HTTP server on the test's own event loop: each path gets its answer as written,
// then the connection closes, unless the answer is to stay open (a live stream) or
// never to come. A path it does not know gets 404.
class RouteServer {
public:
    enum class End { Close, StayOpen, NeverAnswer };
    RouteServer() {
        // No port is given, so the system picks a free one; url() reads it back, and addresses can
        // only be built once this has run.
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            // One signal may stand for several waiting connections, so all of them are taken.
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [this, socket] { answer(socket); });
            }
        });
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
    }
    void route(const std::string& path, std::string answer, End end = End::Close) {
        routes_[path] = {std::move(answer), end};
    }
    void ok(const std::string& path, const std::string& type, const std::string& body) {
        // No Content-Length is sent: under HTTP/1.0 the closing of the connection marks the end of
        // the body.
        route(path, "HTTP/1.0 200 OK\r\nContent-Type: " + type + "\r\n\r\n" + body);
    }
    void redirect(const std::string& path, const std::string& target) {
        route(path, "HTTP/1.0 302 Found\r\nLocation: " + target + "\r\nContent-Length: 0\r\n\r\n");
    }
    // Paths in the order their requests were complete, unknown ones included; nothing clears it
    // between adds.
    std::vector<std::string> asked;

private:
    void answer(QTcpSocket* socket) {
        // A request may come in pieces, so they are gathered per socket until the blank line that
        // ends the headers. The path is the second word of the request line and keeps its query:
        // "GET /tune?id=3 HTTP/1.1" gives "/tune?id=3".
        request_[socket] += socket->readAll();
        const QByteArray& request = request_[socket];
        if (!request.contains("\r\n\r\n")) return;
        const std::string path = request.split(' ').value(1).toStdString();
        asked.push_back(path);
        const auto route = routes_.find(path);
        if (route == routes_.end()) {
            socket->write("HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n");
        } else if (route->second.second != End::NeverAnswer) {
            socket->write(route->second.first.data(), qint64(route->second.first.size()));
        }
        // disconnectFromHost() closes only after the pending bytes are written, so the answer goes
        // out whole. The test for end() comes first because an unknown path has no route to read.
        if (route == routes_.end() || route->second.second == End::Close)
            socket->disconnectFromHost();
    }

    QTcpServer server_;
    std::map<std::string, std::pair<std::string, End>> routes_;
    std::map<QTcpSocket*, QByteArray> request_;
};

class RemoteListAdd : public ::testing::Test {
protected:
    // Adds one address, waits for the adder to finish and returns the playlist's paths in order.
    // The playlist is emptied again, so a test can call this repeatedly and see only the entries
    // of the latest add.
    std::vector<std::string> add(const std::string& url) {
        adder.add({QByteArray::fromStdString(url)});
        // The wait has to keep the event loop running, since the server answers from that same
        // loop.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !adder.busy(); }, 10000));
        std::vector<std::string> entries;
        for (int i = 0; i < playlist.count(); ++i) entries.push_back(playlist.fullPath(i));
        playlist.clearAll();
        return entries;
    }

    RouteServer server;
    // Members are built in the order declared, and each of the following takes earlier ones, so
    // the order must stay.
    testing::CountedBeeps beeper;
    Playlist playlist{beeper};
    AddQueue queue{playlist};
    PathAdder adder{queue, playlist};
};

TEST_F(RemoteListAdd, ListsGiveTheirEntriesResolvedAndOnlyWebOnes) {
    // File1 resolves beside the list, the file: and data: entries are dropped, and File6 is kept
    // though it is on another host. File3 is a list itself: its entries take its place, between
    // File1 and File6, with "../two.mp3" climbing from /lists/ to the root.
    server.ok("/lists/radio.pls", "audio/x-scpls",
              "[playlist]\nFile1=one.mp3\nFile2=file:///etc/passwd\nFile3=/lists/more.m3u\n"
              "File4=radio.pls\nFile5=data:audio/mpeg;base64,AAAA\nFile6=https://other.example/"
              "six.ogg\nNumberOfEntries=6\n");
    server.ok("/lists/more.m3u", "text/plain",
              "#EXTM3U\n#EXTINF:-1,Two\n../two.mp3\n/etc/shadow\nradio.pls\n");
    // a path in a remote list is one on its server, never a local file
    EXPECT_EQ(
        add(server.url("/lists/radio.pls")),
        (std::vector<std::string>{server.url("/lists/one.mp3"), server.url("/two.mp3"),
                                  server.url("/etc/shadow"), "https://other.example/six.ogg"}));
    // each list once: its references back to itself were not fetched again
    EXPECT_EQ(server.asked, (std::vector<std::string>{"/lists/radio.pls", "/lists/more.m3u"}));
}

TEST_F(RemoteListAdd, AnUnnamedUrlIsAListWhenItsTypeSaysSoElseAStation) {
    server.ok("/tune?id=3", "audio/x-mpegurl", "http://radio.example/a.mp3\n");
    // With no length and no close this body never ends, yet add() expects the entry within its ten
    // seconds.
    server.route("/live",
                 "HTTP/1.0 200 OK\r\nContent-Type: audio/mpeg\r\n\r\n" + std::string(4096, '\xFF'),
                 RouteServer::End::StayOpen);
    EXPECT_EQ(add(server.url("/tune?id=3")),
              (std::vector<std::string>{"http://radio.example/a.mp3"}));
    EXPECT_EQ(add(server.url("/live")), (std::vector<std::string>{server.url("/live")}));
    // a station that does not answer is still added: playing it tells what is wrong
    EXPECT_EQ(add(server.url("/gone")), (std::vector<std::string>{server.url("/gone")}));
}

TEST_F(RemoteListAdd, AnHlsPlaylistIsOneStream) {
    // The first playlist names media segments, the second, under an address without an extension,
    // names another playlist. Both carry #EXT-X- tags, and neither may be taken apart into seg0.ts
    // or the inner playlist.
    server.ok("/hls/live.m3u8", "application/vnd.apple.mpegurl",
              "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n#EXTINF:2.0,\nseg0.ts\n");
    server.ok("/hls", "application/vnd.apple.mpegurl",
              "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=64000\nhls/live.m3u8\n");
    EXPECT_EQ(add(server.url("/hls/live.m3u8")),
              (std::vector<std::string>{server.url("/hls/live.m3u8")}));
    EXPECT_EQ(add(server.url("/hls")), (std::vector<std::string>{server.url("/hls")}));
}

TEST_F(RemoteListAdd, RedirectsAreFollowedToTheWebOnly) {
    server.redirect("/old.m3u", server.url("/new/list.m3u"));
    server.ok("/new/list.m3u", "audio/x-mpegurl", "song.mp3\n");
    server.redirect("/local.m3u", "file:///etc/passwd");
    // The target holds an entry of its own, so following it would show as that entry in place of
    // the list's address.
    server.redirect("/data.m3u", "data:text/plain,http://evil.example/x.mp3");
    // relative entries resolve against where the list came from
    EXPECT_EQ(add(server.url("/old.m3u")), (std::vector<std::string>{server.url("/new/song.mp3")}));
    // a list that never came is listed itself: played, it fails as a station would
    EXPECT_EQ(add(server.url("/local.m3u")), (std::vector<std::string>{server.url("/local.m3u")}));
    EXPECT_EQ(add(server.url("/data.m3u")), (std::vector<std::string>{server.url("/data.m3u")}));
}

TEST_F(RemoteListAdd, AListPastTheSizeLimitGivesNoEntriesOfIts) {
    // Whole 27-byte lines are added until the size is past the limit: were it 100 bytes, four
    // lines would make 108. As each line is a valid entry, a list cut off at the limit would show
    // in the result.
    std::string big;
    while (big.size() <= kMaxRemoteListBytes) big += "http://radio.example/a.mp3\n";
    server.ok("/big.m3u", "audio/x-mpegurl", big);
    // Only the declared length is too large here: six bytes of body arrive and the connection
    // stays open.
    server.route(
        "/long.m3u",
        "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(big.size()) + "\r\n\r\nx.mp3\n",
        RouteServer::End::StayOpen);
    EXPECT_EQ(add(server.url("/big.m3u")), (std::vector<std::string>{server.url("/big.m3u")}));
    EXPECT_EQ(add(server.url("/long.m3u")), (std::vector<std::string>{server.url("/long.m3u")}));
    // the add goes on after a list that failed
    server.ok("/small.m3u", "audio/x-mpegurl", "x.mp3\n");
    EXPECT_EQ(add(server.url("/small.m3u")), (std::vector<std::string>{server.url("/x.mp3")}));
}

TEST(RemoteListFetchLimits, AServerThatNeverAnswersEndsTheFetchInTime) {
    RouteServer server;
    // One server sends nothing at all, the other sends its headers and the start of a list but
    // never ends it. Both fetches must come to an end without the server's help.
    server.route("/silent.pls", "", RouteServer::End::NeverAnswer);
    server.route("/trickle.pls", "HTTP/1.0 200 OK\r\n\r\n[playlist]\n", RouteServer::End::StayOpen);
    QNetworkAccessManager network;
    for (const char* path : {"/silent.pls", "/trickle.pls"}) {
        // The limits are handed in so that both fetches end within the five-second wait below.
        DropExpansion expansion({QByteArray::fromStdString(server.url(path))},
                                NamePattern(QStringLiteral("*.mp3")), {},
                                remoteListFetcher(network, RemoteFetchLimits{1024, 300, 5}));
        bool woken = false;
        // Set before the first step, which leaves the expansion waiting, so the end of the fetch
        // finds it in place.
        expansion.setWake([&woken] { woken = true; });
        std::vector<EntryPath> found;
        // True means there is more to come: the fetch is under way and the expansion waits. Once
        // woken, the next step adds the entry and returns false, as nothing is left.
        EXPECT_TRUE(expansion.step(found));
        EXPECT_TRUE(expansion.waiting());
        EXPECT_TRUE(QTest::qWaitFor([&woken] { return woken; }, 5000)) << path;
        EXPECT_FALSE(expansion.step(found));
        // listed itself, as any list that never came
        ASSERT_EQ(found.size(), 1u) << path;
        // The name is the last part of the address's path, "silent.pls" for the first.
        EXPECT_EQ(found[0].fileName,
                  QUrl(QString::fromStdString(server.url(path))).fileName().toStdString())
            << path;
    }
}

}  // namespace
}  // namespace wavelon
