/*
 * Hands a target to xdg-open through the process runner and turns the way the opener ended into at
 * most one error box. ShellOpen returns before the outcome is known; the runner's callback later
 * gets the text from messageFor and shows it only when it is not empty.
 */
#include "platform/system/MoShell.h"

#include "platform/system/MessageBox.h"

#include <QPointer>
#include <QWidget>

namespace wavelon {

namespace {

const QString kOpener = QStringLiteral("xdg-open");
const QString kTitle = QString::fromUtf8(kMessageTitle);
const QString kFileError = QStringLiteral("파일 에러!!");
const QString kConnectionError = QStringLiteral("연결 에러!!");
const QString kFormatError = QStringLiteral("형식 에러!!");
const QString kGeneralError = QStringLiteral("일반 에러!!");

}  // namespace

MoShell::MoShell(ProcessRunner& runner, MessageBox& messages)
    : runner_(runner), messages_(messages) {}

void MoShell::ShellOpen(QWidget* owner, const QString& target) {
    // The owner may be destroyed while the opener runs; the QPointer then yields null, which show
    // accepts.
    QPointer<QWidget> guardedOwner(owner);
    // The callback captures the message box instead of this, so only the box has to outlive the
    // run.
    MessageBox& messages = messages_;
    runner_.run(kOpener, {openerArgument(target)},
                [guardedOwner, &messages](const ProcessOutcome& outcome) {
                    const QString text = messageFor(outcome);
                    if (!text.isEmpty())
                        messages.show(guardedOwner.data(), kTitle, text, MessageIcon::Critical,
                                      MessageButtons::Ok);
                });
}

QString MoShell::messageFor(const ProcessOutcome& outcome) {
    // Checked first because a failed start carries exit code -1, which the switch would pass over
    // silently.
    if (outcome.status != ProcessOutcome::Status::Exited) return kConnectionError;
    switch (outcome.exitCode) {
        case 1:
            return kFormatError;
        case 2:
            return kFileError;
        case 3:
            return kConnectionError;
        case 4:
            return kGeneralError;
        default:
            return {};
    }
}

QString MoShell::openerArgument(const QString& target) {
    return target.startsWith(u'-') ? QStringLiteral("./") + target : target;
}

}  // namespace wavelon
