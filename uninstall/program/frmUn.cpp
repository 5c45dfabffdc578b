/*
 * Runs the notice window of a removal from question to result. The constructor builds a small
 * window with two labels and a hidden report box, Form_Load() asks and starts the tool, and
 * showEnding() is handed to the runner as the callback that rewrites the window. closeEvent() and
 * showEnding() share closedWhileRunning_, which decides whether the tool's end changes the labels
 * or ends the program. The dialogs and the runner are held by reference, so both must outlive the
 * window.
 */
#include "uninstall/program/frmUn.h"

#include "uninstall/program/RemovalCommand.h"
#include "uninstall/program/UninstallDialogs.h"
#include "uninstall/program/UninstallTexts.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>

#include <utility>

namespace wavelon {

namespace {

// Fifteen twips make one pixel, and a remainder would be dropped: 4020 by 1425 twips gives a
// window of 268 by 95 pixels.
constexpr int pixels(int twips) { return twips / 15; }

// room for the report's paths below the labels, once a removal has failed
constexpr QSize kFailedSize(480, 240);
// The left edge of 24 is that of the labels (360 twips); 24 + 432 and 84 + 140 leave margins of 24
// and 16 pixels inside kFailedSize.
constexpr QRect kReportPlace(24, 84, 432, 140);

QLabel* autoSizedLabel(QWidget* parent, const char* name, const char* text, int leftTwips,
                       int topTwips) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(pixels(leftTwips), pixels(topTwips));
    label->adjustSize();
    return label;
}

// No layout manages the labels, so a new text does not resize them; without adjustSize() a longer
// one would be cut off.
void setSizedText(QLabel* label, const char* text) {
    label->setText(QString::fromUtf8(text));
    label->adjustSize();
}

QPlainTextEdit* hiddenReport(QWidget* parent) {
    auto* report = new QPlainTextEdit(parent);
    report->setObjectName(QStringLiteral("txtReport"));
    report->setReadOnly(true);
    report->setLineWrapMode(QPlainTextEdit::NoWrap);
    report->setGeometry(kReportPlace);
    report->hide();
    return report;
}

}  // namespace

// on top, as the player's own windows are, or the notice would open hidden behind them
frmUn::frmUn(UninstallDialogs& dialogs, ToolRunner& runner, QString programFolder)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint |
                           Qt::WindowStaysOnTopHint),
      dialogs_(dialogs),
      runner_(runner),
      programFolder_(std::move(programFolder)),
      label1_(autoSizedLabel(this, "Label1", uninstall_texts::kLabel1, 360, 360)),
      label2_(autoSizedLabel(this, "Label2", uninstall_texts::kLabel2, 360, 840)),
      report_(hiddenReport(this)) {
    setObjectName(QStringLiteral("frmUn"));
    setWindowTitle(QString::fromUtf8(uninstall_texts::kCaption));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("wavelon")));
    setFixedSize(pixels(4020), pixels(1425));
    move(pixels(5250), pixels(4845));
}

frmUn::LoadOutcome frmUn::Form_Load() {
    if (!dialogs_.confirmRemoval()) return LoadOutcome::Declined;
    const RemovalCommand command = removalCommandFor(programFolder_);
    // The callback captures `this`, so it may only be called while the window exists.
    if (!runner_.start(command.program, command.arguments,
                       [this](const ToolRunner::Ending& ending) { showEnding(ending); })) {
        dialogs_.reportToolNotStarted(command.program);
        return LoadOutcome::ToolNotStarted;
    }
    return LoadOutcome::Started;
}

void frmUn::showEnding(const ToolRunner::Ending& ending) {
    // The user has already closed the window, so the result is not shown; quit() ends the event
    // loop that main() is running.
    if (closedWhileRunning_) {
        QCoreApplication::quit();
        return;
    }
    if (ending.succeeded) {
        setSizedText(label1_, uninstall_texts::kDoneLabel1);
        setSizedText(label2_, uninstall_texts::kDoneLabel2);
        return;
    }
    setSizedText(label1_, uninstall_texts::kFailedLabel1);
    setSizedText(label2_, uninstall_texts::kFailedLabel2);
    report_->setPlainText(ending.report.isEmpty()
                              ? QString::fromUtf8(uninstall_texts::kToolEndedWithoutReport)
                              : ending.report);
    report_->show();
    // Replaces the constructor's fixed size, whose 95 pixels of height would show only the top of
    // a report box that begins at 84.
    setFixedSize(kFailedSize);
}

void frmUn::closeEvent(QCloseEvent* event) {
    if (!runner_.running()) {
        event->accept();
        return;
    }
    // ending now would end the tool with the program, halfway through the removal
    closedWhileRunning_ = true;
    // An ignored close keeps the window from closing, and showEnding() later ends the program.
    event->ignore();
    hide();
}

}  // namespace wavelon
