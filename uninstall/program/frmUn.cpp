/*
 * Asks for consent, starts the removal tool and serves as the notice while it runs. The
 * constructor only lays out the window; the load step does the work and returns an outcome that
 * tells the caller whether to show it. The dialogs and the starter are held by reference and must
 * outlive the window.
 */
#include "uninstall/program/frmUn.h"

#include "uninstall/program/ProgramStarter.h"
#include "uninstall/program/RemovalCommand.h"
#include "uninstall/program/UninstallDialogs.h"
#include "uninstall/program/UninstallTexts.h"

#include <QIcon>
#include <QLabel>

#include <utility>

namespace wavelon {

namespace {

// Integer division at 15 twips to the pixel, dropping any remainder: the window's 4020 by 1425
// twips become 268 by 95 pixels.
constexpr int pixels(int twips) { return twips / 15; }

QLabel* autoSizedLabel(QWidget* parent, const char* name, const char* text, int leftTwips,
                       int topTwips) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(pixels(leftTwips), pixels(topTwips));
    // The size follows the translated text and font, so only a position is passed in.
    label->adjustSize();
    return label;
}

}  // namespace

frmUn::frmUn(UninstallDialogs& dialogs, ProgramStarter& starter, QString programFolder)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      dialogs_(dialogs),
      starter_(starter),
      programFolder_(std::move(programFolder)),
      label1_(autoSizedLabel(this, "Label1", uninstall_texts::kLabel1, 360, 360)),
      label2_(autoSizedLabel(this, "Label2", uninstall_texts::kLabel2, 360, 840)) {
    setObjectName(QStringLiteral("frmUn"));
    setWindowTitle(QString::fromUtf8(uninstall_texts::kCaption));
    // If the icon theme has no such icon, this sets an empty one and causes no error.
    setWindowIcon(QIcon::fromTheme(QStringLiteral("wavelon")));
    setFixedSize(pixels(4020), pixels(1425));
    move(pixels(5250), pixels(4845));
}

// Consent comes first, so a declined question starts nothing. A failed start is reported here,
// before returning, so the caller needs no message of its own.
frmUn::LoadOutcome frmUn::Form_Load() {
    if (!dialogs_.confirmRemoval()) return LoadOutcome::Declined;
    const RemovalCommand command = removalCommandFor(programFolder_);
    if (!starter_.startDetached(command.program, command.arguments)) {
        dialogs_.reportToolNotStarted(command.program);
        return LoadOutcome::ToolNotStarted;
    }
    return LoadOutcome::Started;
}

}  // namespace wavelon
