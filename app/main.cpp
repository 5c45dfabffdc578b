// The player's composition root: one instance, the engine, the play list, the
// services, the windows, then the main window; after its first paint the pipeline,
// the desktop's media controls and drops, and the window icon.

#include "app/DeferredEngine.h"
#include "app/DesktopIntegration.h"
#include "app/FirstPaint.h"
#include "app/Localization.h"
#include "app/QtBeeper.h"
#include "app/StartupTrace.h"
#include "app/WindowSet.h"
#include "core/Playlist.h"
#include "platform/controls/VbFont.h"
#include "platform/desktop/ScreenScaling.h"
#include "platform/mpris/DesktopSessionBus.h"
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
#include <QIcon>
#include <QPixmap>

#include <malloc.h>

#include <cstdio>
#include <memory>

using namespace wavelon;

namespace {

QIcon programIcon() {
    QIcon icon;
    for (const char* path : art::icon::wavelon)
        icon.addPixmap(QPixmap::fromImage(art::image(path)));
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    traceStartup("main");
    // one malloc arena: the few streaming threads allocate little, and each arena of its
    // own keeps its freed pages resident
    mallopt(M_ARENA_MAX, 1);
    // windows must be placeable (docking): XWayland where there is one
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    useWholeScaleFactors();
    // from here on nothing changes the environment: GStreamer reads it on its own thread
    DeferredEngine engine;
    QApplication app(argc, argv);
    traceStartup("qt-app");
    app.setApplicationName(QStringLiteral("wavelon"));
    app.setDesktopFileName(QStringLiteral("wavelon"));
    // the exit sequence ends the program, not the last window closing
    app.setQuitOnLastWindowClosed(false);
    installFontFallbacks();
    applyKoreanLook(app);

    QtMessageBox messages;
    SingleInstance instance;
    // a lock that cannot be made at all does not keep the player from starting
    if (!instance.acquire() && instance.heldByAnother()) {
        messages.show(nullptr, QStringLiteral("Wavelon(6.1.2)"),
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
    WindowRegistry windows;
    AppContext context(windows, engine, engine, playlist,
                       AppServices{messages, shell, power, mixer, clock, beeper});
    registerWindows(context);
    QWidget& main = windows.window(WindowId::FrmReal);
    traceStartup("main-window");

    std::unique_ptr<DesktopIntegration> desktop;
    afterFirstPaint(main, [&] {
        traceStartup("first-paint");
        if (!engine.prepare()) {
            std::fprintf(stderr, "wavelon: %s\n", engine.error().c_str());
            QCoreApplication::exit(1);
            return;
        }
        traceStartup("engine-ready");
        desktop = std::make_unique<DesktopIntegration>(context, desktopSessionBus());
        traceStartup("media-controls");
        QApplication::setWindowIcon(programIcon());
        traceStartup("window-icon");
    });
    main.show();
    traceStartup("main-window-shown");
    const int status = app.exec();
    unloadWindows(context);
    return status;
}
