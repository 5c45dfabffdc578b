// A drop of a large music collection: 24,000 files in 480 folders, a quarter of them
// not music, plus a 5,000-entry M3U. Reports how long the whole drop takes and the
// longest time the event loop was held up (a 1 ms probe timer's largest gap), to
// bench-results/desktop_drop.txt.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/Playlist.h"
#include "platform/desktop/DropAdder.h"

namespace {

constexpr int kFolders = 480;
constexpr int kFilesPerFolder = 50;
constexpr int kListEntries = 5000;

class SilentBeeper final : public wavelon::Beeper {
public:
    void beep() override {}
};

void touch(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_CREAT | O_WRONLY, 0644);
    if (fd >= 0) ::close(fd);
}

QByteArray makeCollection(const QByteArray& root) {
    const QByteArray music = root + "/Music";
    ::mkdir(music.constData(), 0755);
    for (int f = 0; f < kFolders; ++f) {
        const QByteArray folder =
            music + "/Artist " + QByteArray::number(f / 12) + " - Album " + QByteArray::number(f);
        ::mkdir(folder.constData(), 0755);
        for (int i = 0; i < kFilesPerFolder; ++i) {
            const char* extension = i % 4 == 3 ? ".jpg" : ".mp3";
            touch(folder + "/" + QByteArray::number(i + 1) + " Title" + extension);
        }
    }
    QByteArray list;
    for (int i = 0; i < kListEntries; ++i)
        list += "Music/Artist 0 - Album 0/" + QByteArray::number(i % 30 + 1) + " Title.mp3\r\n";
    QFile file(QFile::decodeName(root + "/big.m3u"));
    if (file.open(QIODevice::WriteOnly)) file.write(list);
    return music;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir scratch;
    const QByteArray root = QFile::encodeName(scratch.path());
    const QByteArray music = makeCollection(root);

    SilentBeeper beeper;
    wavelon::Playlist playlist(beeper);
    wavelon::AddQueue queue(playlist);
    wavelon::DropAdder adder(queue, playlist);

    QElapsedTimer sinceProbe;
    qint64 longestGapMs = 0;
    QTimer probe;
    probe.setInterval(1);
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        longestGapMs = std::max(longestGapMs, sinceProbe.restart());
        if (!adder.busy()) app.quit();
    });

    QElapsedTimer total;
    total.start();
    sinceProbe.start();
    adder.add({music, root + "/big.m3u"});
    probe.start();
    app.exec();
    const qint64 totalMs = total.elapsed();

    const std::string report = "entries added: " + std::to_string(playlist.count()) + "\n" +
                               "whole drop: " + std::to_string(totalMs) + " ms\n" +
                               "longest event-loop stall: " + std::to_string(longestGapMs) +
                               " ms\n";
    std::fputs(report.c_str(), stdout);
    QFile results(QStringLiteral(WAVELON_BENCH_RESULTS "/desktop_drop.txt"));
    if (results.open(QIODevice::WriteOnly | QIODevice::Truncate)) results.write(report.c_str());
    return 0;
}
