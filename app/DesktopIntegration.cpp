#include "app/DesktopIntegration.h"

#include "ui/AppContext.h"
#include "ui/common/PlaylistAdds.h"
#include "ui/main/FrmReal.h"

namespace wavelon {

namespace {

SequencerLinks sequencerLinks(AppContext& context) {
    return SequencerLinks{
        context.engine(),
        context.volume(),
        context.playlist(),
        [&context] { return context.hasPlayer() ? &context.player() : nullptr; },
        [&context] { context.exitProgram(); },
        [&context] {
            if (QWidget* main = context.windows().existing(WindowId::FrmReal)) {
                main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
                main->show();
                main->raise();
                main->activateWindow();
            }
        },
    };
}

}  // namespace

DesktopIntegration::DesktopIntegration(AppContext& context, QDBusConnection sessionBus)
    : drops_(context.adds(), context.playlist(), [&context] { ensureListWindows(context); }),
      dropTarget_(drops_, {QStringLiteral("FrmReal"), QStringLiteral("frmlist"),
                           QStringLiteral("frmlist2")}),
      media_(sequencerLinks(context)),
      mpris_(media_, std::move(sessionBus)) {
    QObject::connect(&context.windows().get<FrmReal>().TmrPlayStatus(), &QTimer::timeout, &mpris_,
                     &MprisService::tick);
}

}  // namespace wavelon
