// The list windows under load, both lists shown: adding a folder of 5,000 files through
// the file registration window's "모든곡 넣기", and opening an album of 32,767 entries
// from the command menu. Each is timed from the command to both lists holding every
// entry, with the longest stall of the event loop meanwhile (what a 10 ms timer sees:
// the status clock and the marquee wait that long). Goals: the add within 2 s, the
// album within 300 ms. Figures go to bench-results/ui_lists.txt; nothing is asserted.

#include "platform/controls/ImageControl.h"
#include "platform/desktop/AddQueue.h"
#include "platform/files/DirListBox.h"
#include "tests/ui/support/UiTestContext.h"
#include "ui/common/PlaylistListView.h"
#include "ui/filelist/frmlist.h"
#include "ui/main/FrmReal.h"
#include "ui/playlist/MnuMain.h"
#include "ui/playlist/frmlist2.h"
#include "ui/wiring/ListWindows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace wavelon {
namespace {

constexpr int kFiles = 5000;
constexpr int kRuns = 5;

class FixedDialogs final : public FileDialogs {
public:
    QString path;
    QString open(QWidget*, const QString&, const QString&, const QString&) override { return path; }
    QString save(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
};

struct Figures {
    std::vector<double> totalMs;
    std::vector<double> stallMs;
};

// Runs `command`, then the event loop until `done`; notes the time and the longest gap
// between two turns of a 10 ms timer.
void measure(Figures& figures, const std::function<void()>& command,
             const std::function<bool()>& done) {
    QElapsedTimer clock;
    qint64 last = 0, stall = 0;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        stall = std::max(stall, clock.elapsed() - last);
        last = clock.elapsed();
    });
    tick.start();
    clock.start();
    command();
    stall = std::max(stall, clock.elapsed() - last);
    last = clock.elapsed();
    while (!done()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // the lists paint what they now hold
    QCoreApplication::processEvents();
    figures.totalMs.push_back(double(clock.nsecsElapsed()) / 1e6);
    stall = std::max(stall, clock.elapsed() - last);
    figures.stallMs.push_back(double(stall));
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void report(std::FILE* out, const char* what, const Figures& f, double goalMs) {
    std::fprintf(out, "%s: median %.1f ms (goal %.0f ms), worst %.1f ms, longest stall %.1f ms\n",
                 what, median(f.totalMs), goalMs,
                 *std::max_element(f.totalMs.begin(), f.totalMs.end()),
                 *std::max_element(f.stallMs.begin(), f.stallMs.end()));
}

}  // namespace
}  // namespace wavelon

int main(int argc, char** argv) {
    using namespace wavelon;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir folder;
    for (int i = 0; i < kFiles; ++i) {
        QFile file(
            folder.filePath(QStringLiteral("Track %1 - 노래.mp3").arg(i, 4, 10, QChar(u'0'))));
        file.open(QIODevice::WriteOnly);
    }
    QByteArray album;
    for (int i = 0; i < Playlist::kMaxEntries; ++i)
        album += "/home/user/Music/Album " + QByteArray::number(i / 12) + "\r\nTrack " +
                 QByteArray::number(i % 12 + 1) + " - Title.mp3\r\n";
    const QString albumPath = folder.filePath(QStringLiteral("full.album"));
    {
        QFile file(albumPath);
        file.open(QIODevice::WriteOnly);
        file.write(album);
    }

    Figures adds, albums;
    for (int run = 0; run < kRuns; ++run) {
        testing::UiTestContext ui;
        FrmReal::registerWindow(ui.context);
        registerListWindows(ui.context);
        FixedDialogs* dialogs = nullptr;
        ui.windows.setFactory(WindowId::frmlist, [&] {
            auto d = std::make_unique<FixedDialogs>();
            dialogs = d.get();
            return std::make_unique<frmlist>(ui.context, std::move(d));
        });
        auto& main = ui.windows.get<FrmReal>();
        main.show();
        auto& registration = ui.windows.get<frmlist>();
        auto& playList = ui.windows.get<frmlist2>();
        registration.move(main.x() + main.width(), main.y());
        playList.move(main.x(), main.y() + main.height());
        registration.show();
        playList.show();
        registration.Dir().setPath(folder.path());
        QCoreApplication::processEvents();

        auto* addAll = registration.findChild<ImageControl*>(QStringLiteral("ImgAll"));
        measure(
            adds, [&] { emit addAll->click(); },
            [&] {
                return !ui.context.adds().busy() && playList.list1().ListCount() == kFiles &&
                       registration.ListInfo().ListCount() == kFiles;
            });

        dialogs->path = albumPath;
        measure(
            albums, [&] { playList.menu().item("mnuAlbumO")->trigger(); },
            [&] {
                return playList.list1().ListCount() == Playlist::kMaxEntries &&
                       registration.ListInfo().ListCount() == Playlist::kMaxEntries;
            });
    }

    const QString path = QStringLiteral(WAVELON_BENCH_RESULTS "/ui_lists.txt");
    std::FILE* out = std::fopen(path.toLocal8Bit().constData(), "w");
    for (std::FILE* to : {stdout, out}) {
        if (!to) continue;
        std::fprintf(to, "list windows, %d runs, platform %s\n", kRuns,
                     qPrintable(QGuiApplication::platformName()));
        report(to, "add 5000 files with both lists shown", adds, 2000);
        report(to, "open a 32767-entry album", albums, 300);
    }
    if (out) std::fclose(out);
    return 0;
}
