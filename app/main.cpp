// The player's composition root: one instance, the engine, the play list, the
// services, the windows, then the main window; after its first paint the pipeline,
// the desktop's media controls and drops, the files of the command line and the
// window icon.

#include "app/DecoderPreference.h"
#include "app/DesktopIntegration.h"
#include "app/FirstPaint.h"
#include "app/Localization.h"
#include "app/QtBeeper.h"
#include "app/SessionKeeper.h"
#include "app/StartupTrace.h"
#include "app/WindowSet.h"
#include "core/Playlist.h"
#include "core/StartArguments.h"
#include "engine/gst/GstPlaybackEngine.h"
#include "platform/controls/FormFont.h"
#include "platform/desktop/ScreenScaling.h"
#include "platform/desktop/WindowPlaceCheck.h"
#include "platform/mpris/DesktopSessionBus.h"
#include "platform/mpris/RunningPlayer.h"
#include "platform/storage/PosixFileStore.h"
#include "platform/storage/StateFolder.h"
#include "platform/system/LogindPowerService.h"
#include "platform/system/MoShell.h"
#include "platform/system/PavucontrolMixer.h"
#include "platform/system/QtMessageBox.h"
#include "platform/system/QtProcessRunner.h"
#include "platform/system/SingleInstance.h"
#include "platform/system/SystemClock.h"
#include "resources/Art.h"
#include "resources/ArtImage.h"
#include "ui/AppContext.h"
#include "ui/WindowRegistry.h"
#include "ui/main/FrmReal.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPixmap>

#include <malloc.h>

#include <cstdio>
#include <memory>
#include <optional>

using namespace wavelon;

namespace {

QIcon programIcon() {
    QIcon icon;
    for (const char* path : art::icon::wavelon)
        icon.addPixmap(QPixmap::fromImage(art::image(path)));
    return icon;
}

// a player that has only just started takes its bus name a moment after its lock
constexpr int kHandOverWaitMs = 5000;

void reportProblem(const std::string& text) { std::fprintf(stderr, "wavelon: %s\n", text.c_str()); }

// Help, version and a wrong option answer here, before any window system is needed.
std::optional<int> answerWithoutPlayer(const StartArguments& start) {
    switch (start.action) {
        case StartArguments::Action::Help:
            std::fputs(startHelpText("wavelon").c_str(), stdout);
            return 0;
        case StartArguments::Action::Version:
            std::fputs(startVersionText(WAVELON_VERSION).c_str(), stdout);
            return 0;
        case StartArguments::Action::Invalid:
            std::fprintf(stderr,
                         "wavelon: unrecognized option '%s'\n"
                         "Try 'wavelon --help' for more information.\n",
                         start.badOption.c_str());
            return 2;
        case StartArguments::Action::Run:
            break;
    }
    return std::nullopt;
}

QStringList toQStrings(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts) list.append(QString::fromStdString(text));
    return list;
}

}  // namespace

int main(int argc, char** argv) {
    traceStartup("main");
    preferKoreanTagEncoding();
    const StartArguments start =
        parseStartArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (const std::optional<int> status = answerWithoutPlayer(start)) return *status;

    // one malloc arena: the few streaming threads allocate little, and each arena of its
    // own keeps its freed pages resident
    mallopt(M_ARENA_MAX, 1);
    // windows must be placeable (docking): XWayland where there is one
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    useWholeScaleFactors();
    // from here on nothing changes the environment: GStreamer reads it on its own thread
    GstPlaybackEngine engine({}, {}, preferLeanDecoders);
    // every argument is the user's: Qt reads none of them as an option of its own
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    traceStartup("qt-app");
    app.setApplicationName(QStringLiteral("wavelon"));
    app.setDesktopFileName(QStringLiteral("wavelon"));
    // the exit sequence ends the program, not the last window closing
    app.setQuitOnLastWindowClosed(false);
    installFontFallbacks();
    applyKoreanLook(app);
    WindowPlaceCheck placeCheck;

    const std::vector<std::string> uris = commandLineUris(
        start.locations, QFile::encodeName(QDir::currentPath()).toStdString(), reportProblem);

    QtMessageBox messages;
    SingleInstance instance;
    // a lock that cannot be made at all does not keep the player from starting
    if (!instance.acquire() && instance.heldByAnother()) {
        if (!start.locations.empty()) {
            if (uris.empty()) return 1;
            const QString error =
                handOverToRunningPlayer(desktopSessionBus(), toQStrings(uris), kHandOverWaitMs);
            if (error.isEmpty()) return 0;
            reportProblem("the running player did not take the files: " + error.toStdString());
            return 1;
        }
        messages.show(nullptr, QString::fromUtf8(kMessageTitle),
                      QStringLiteral("Wavelon 이 이미 실행중입니다...!!!"), MessageIcon::Warning,
                      MessageButtons::Ok);
        return 0;
    }

    QtBeeper beeper;
    Playlist playlist(beeper);
    QtProcessRunner runner;
    MoShell shell(runner, messages);
    LogindPowerService power;
    PavucontrolMixer mixer(runner);
    SystemClock clock;
    PosixFileStore files;
    WindowRegistry windows;
    AppContext context(windows, engine, engine, playlist,
                       AppServices{messages, shell, power, mixer, clock, beeper, files});
    registerWindows(context);
    QWidget& main = windows.window(WindowId::FrmReal);
    engine.setChangeListener([&windows] {
        if (FrmReal* frm = windows.find<FrmReal>()) frm->statusMayChange();
    });
    // the last session, before the main window shows where it was
    SessionKeeper session(context, files, stateFolder());
    session.restoreWindows();
    context.setBeforeExit([&session] { session.finish(); });
    traceStartup("main-window");

    std::unique_ptr<DesktopIntegration> desktop;
    afterFirstPaint(main, [&] {
        traceStartup("first-paint");
        if (!engine.preparePipeline()) {
            reportProblem(engine.lastError());
            QCoreApplication::exit(1);
            return;
        }
        traceStartup("engine-ready");
        session.restoreSound();
        desktop = std::make_unique<DesktopIntegration>(context, desktopSessionBus());
        traceStartup("media-controls");
        if (!uris.empty()) desktop->opener().open(uris);
        QApplication::setWindowIcon(programIcon());
        traceStartup("window-icon");
    });
    main.show();
    traceStartup("main-window-shown");
    const int status = app.exec();
    unloadWindows(context);
    return status;
}
