// The player's composition root: one instance, the engine, the play list, the
// services, the windows, then the main window.

#include "app/DecoderPreference.h"
#include "app/DesktopIntegration.h"
#include "app/Localization.h"
#include "app/QtBeeper.h"
#include "app/WindowSet.h"
#include "core/Playlist.h"
#include "engine/gst/GstPlaybackEngine.h"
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
#include "ui/AppContext.h"
#include "ui/WindowRegistry.h"
#include "ui/main/FrmReal.h"

#include <QApplication>

#include <cstdio>
#include <stdexcept>

using namespace wavelon;

int main(int argc, char** argv) {
    preferKoreanTagEncoding();
    // windows must be placeable (docking): XWayland where there is one
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    useWholeScaleFactors();
    QApplication app(argc, argv);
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

    preferLeanDecoders();
    std::unique_ptr<GstPlaybackEngine> engine;
    try {
        engine = std::make_unique<GstPlaybackEngine>();
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "wavelon: %s\n", error.what());
        return 1;
    }

    QtBeeper beeper;
    Playlist playlist(beeper);
    QtProcessRunner runner;
    MoShell shell(runner, messages);
    LogindPowerService power;
    PavucontrolMixer mixer(runner);
    SystemClock clock;
    WindowRegistry windows;
    AppContext context(windows, *engine, *engine, playlist,
                       AppServices{messages, shell, power, mixer, clock, beeper});
    registerWindows(context);
    DesktopIntegration desktop(context, desktopSessionBus());

    windows.window(WindowId::FrmReal).show();
    const int status = app.exec();
    unloadWindows(context);
    return status;
}
