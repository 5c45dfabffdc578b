/*
 * Wires the desktop's ways in to the running player. Dropped files and opened locations meet in
 * pathAdder_, while media commands go from mpris_ through media_ to the engine, the playlist and
 * the player by the links built here.
 */
#include "app/DesktopIntegration.h"

#include "engine/gst/MediaProbe.h"
#include "ui/AppContext.h"
#include "ui/MainWindowLink.h"
#include "ui/common/PlaylistAdds.h"
#include "ui/main/FrmReal.h"

namespace wavelon {

namespace {

// Player and windows are looked up at each call, as they may not exist then; context and opener
// are held by reference and must outlive the links.
SequencerLinks sequencerLinks(AppContext& context, LocationOpener& opener) {
    return SequencerLinks{
        context.engine(),
        context.volume(),
        context.playlist(),
        [&context] { return context.hasPlayer() ? &context.player() : nullptr; },
        [&context] { context.exitProgram(); },
        [&context] {
            if (QWidget* main = context.windows().existing(WindowId::FrmReal)) {
                // Clears only the minimized bit, so a maximized window comes back maximized.
                main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
                main->show();
                main->raise();
                main->activateWindow();
            }
        },
        [&opener](const std::vector<std::string>& locations) { opener.open(locations); },
        [&context](TransportCommand command) {
            if (MainWindowLink* main = context.mainWindow()) main->showCommandLook(command);
        },
    };
}

}  // namespace

// Members are built in declaration order, each from earlier ones: opener_ needs pathAdder_, media_
// needs opener_, mpris_ needs media_.
DesktopIntegration::DesktopIntegration(AppContext& context, QDBusConnection sessionBus)
    : pathAdder_(
          context.adds(), context.playlist(), [&context] { ensureListWindows(context); },
          [](const QByteArray& path) { return gstreamerPlays(path.toStdString()); }),
      dropTarget_(pathAdder_, {QStringLiteral("FrmReal"), QStringLiteral("frmlist"),
                               QStringLiteral("frmlist2")}),
      opener_(context, pathAdder_),
      media_(sequencerLinks(context, opener_)),
      mpris_(media_, std::move(sessionBus)) {
    QObject::connect(&context.windows().get<FrmReal>().TmrPlayStatus(), &QTimer::timeout, &mpris_,
                     &MprisService::tick);
}

}  // namespace wavelon
