// A drop of a large music collection: 24,000 files in 480 folders, a quarter of them
// not music, plus a 5,000-entry M3U; then a folder of 1,000 FLAC files and 1,000 other
// files that no pattern takes, so GStreamer's type finder looks at each of them.
// Reports how long each drop takes and the longest time the event loop was held up (a
// 1 ms probe timer's largest gap), to bench-results/desktop_drop.txt.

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
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/Playlist.h"
#include "engine/gst/MediaProbe.h"
#include "platform/desktop/PathAdder.h"

namespace {

constexpr int kFolders = 480;
constexpr int kFilesPerFolder = 50;
constexpr int kListEntries = 5000;
constexpr int kTypeFoundPairs = 1000;

// The playlist needs a beeper; this one keeps the benchmark quiet.
class SilentBeeper final : public wavelon::Beeper {
public:
    void beep() override {}
};

// Leaves an empty file, so in the big collection only the names can tell music from other files.
void touch(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_CREAT | O_WRONLY, 0644);
    if (fd >= 0) ::close(fd);
}

// Builds the folder tree and, beside it rather than inside, the M3U. Only the tree's path is
// returned; the caller names the list itself.
QByteArray makeCollection(const QByteArray& root) {
    const QByteArray music = root + "/Music";
    ::mkdir(music.constData(), 0755);
    for (int f = 0; f < kFolders; ++f) {
        const QByteArray folder =
            music + "/Artist " + QByteArray::number(f / 12) + " - Album " + QByteArray::number(f);
        ::mkdir(folder.constData(), 0755);
        for (int i = 0; i < kFilesPerFolder; ++i) {
            // Indexes 3, 7, up to 47 become pictures: 12 of the 50 in a folder, leaving 38 .mp3
            // files, or 18,240 over all 480 folders.
            const char* extension = i % 4 == 3 ? ".jpg" : ".mp3";
            touch(folder + "/" + QByteArray::number(i + 1) + " Title" + extension);
        }
    }
    QByteArray list;
    // The paths are relative to the root, where the list lies. They cycle through 30 titles, so
    // entry 31 names title 1 again and the list is full of duplicates.
    for (int i = 0; i < kListEntries; ++i)
        list += "Music/Artist 0 - Album 0/" + QByteArray::number(i % 30 + 1) + " Title.mp3\r\n";
    QFile file(QFile::decodeName(root + "/big.m3u"));
    if (file.open(QIODevice::WriteOnly)) file.write(list);
    return music;
}

// 1,000 copies of a FLAC tone and 1,000 text files, none under a listed name pattern
QByteArray makeTypeFoundFolder(const QByteArray& root) {
    const QByteArray folder = root + "/Lossless";
    ::mkdir(folder.constData(), 0755);
    const QByteArray tone = root + "/tone.flac";
    const std::string encode =
        "ffmpeg -nostdin -loglevel error -y -f lavfi -i sine=d=1 -c:a flac '" + tone.toStdString() +
        "'";
    // An empty result tells main to leave out the second measurement, so the benchmark still
    // reports the first one where ffmpeg is not available.
    if (std::system(encode.c_str()) != 0) return {};
    QFile source(QFile::decodeName(tone));
    if (!source.open(QIODevice::ReadOnly)) return {};
    // The tone is encoded once and held in memory, then written out for each copy, which spares a
    // thousand encoder runs.
    const QByteArray flac = source.readAll();
    const QByteArray text(4096, 'x');
    for (int i = 0; i < kTypeFoundPairs; ++i) {
        // The pairs hold pointers to the contents, so the bytes are not copied on each pass.
        for (const auto& [name, bytes] : {std::pair{" Track.flac", &flac}, {" notes.txt", &text}}) {
            QFile file(QFile::decodeName(folder + "/" + QByteArray::number(i + 1) + name));
            if (file.open(QIODevice::WriteOnly)) file.write(*bytes);
        }
    }
    return folder;
}

struct DropFigures {
    int entries = 0;
    qint64 totalMs = 0;
    qint64 longestGapMs = 0;
};

// Times one drop on a live event loop. The probe timer both measures the gaps and ends the loop
// once the adder is idle, so the adder must do its work without blocking exec for good.
DropFigures timeDrop(QCoreApplication& app, wavelon::PathAdder& adder,
                     const wavelon::Playlist& playlist, std::vector<QByteArray> paths) {
    // The playlist keeps its entries from one drop to the next, so only the difference belongs to
    // this drop.
    const int before = playlist.count();
    QElapsedTimer sinceProbe;
    qint64 longestGapMs = 0;
    QTimer probe;
    probe.setInterval(1);
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        // restart returns the time since the last tick and begins the next gap in one step. If a
        // piece of work blocks the loop for 40 ms, the next tick records about 40.
        longestGapMs = std::max(longestGapMs, sinceProbe.restart());
        if (!adder.busy()) app.quit();
    });
    QElapsedTimer total;
    total.start();
    // Started before add, so that time spent inside the add call itself counts towards the first
    // gap.
    sinceProbe.start();
    adder.add(std::move(paths));
    probe.start();
    app.exec();
    // Read after the loop has quit, so the total includes the short wait for the tick that noticed
    // the adder was idle.
    return DropFigures{playlist.count() - before, total.elapsed(), longestGapMs};
}

std::string describe(const char* what, const DropFigures& figures) {
    return std::string(what) + ": entries added: " + std::to_string(figures.entries) +
           ", whole drop: " + std::to_string(figures.totalMs) +
           " ms, longest event-loop stall: " + std::to_string(figures.longestGapMs) + " ms\n";
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Declared before the adder and the playlist, so the folder is removed only after they are
    // gone.
    QTemporaryDir scratch;
    const QByteArray root = QFile::encodeName(scratch.path());
    const QByteArray music = makeCollection(root);
    const QByteArray lossless = makeTypeFoundFolder(root);

    // as the player does at its start
    wavelon::prepareMediaProbe();

    SilentBeeper beeper;
    // One playlist serves both drops. The 18,240 .mp3 files, 5,000 list entries and 1,000 FLAC
    // files come to 24,240, below the limit of 32,767, so the limit does not cut a drop short.
    wavelon::Playlist playlist(beeper);
    wavelon::AddQueue queue(playlist);
    wavelon::PathAdder adder(queue, playlist, {}, [](const QByteArray& path) {
        return wavelon::gstreamerPlays(path.toStdString());
    });

    std::string report =
        describe("collection", timeDrop(app, adder, playlist, {music, root + "/big.m3u"}));
    if (!lossless.isEmpty())
        report += describe("type-found folder", timeDrop(app, adder, playlist, {lossless}));
    std::fputs(report.c_str(), stdout);
    QFile results(QStringLiteral(WAVELON_BENCH_RESULTS "/desktop_drop.txt"));
    // The report has already gone to stdout, so a results file that cannot be opened costs only
    // the saved copy.
    if (results.open(QIODevice::WriteOnly | QIODevice::Truncate)) results.write(report.c_str());
    return 0;
}
