/*
 * Asks and reports in modal message boxes kept above other windows; each call returns only once
 * its box is closed.
 */
#include "uninstall/program/MessageBoxDialogs.h"

#include "uninstall/program/UninstallTexts.h"

#include <QMessageBox>

namespace wavelon {

bool MessageBoxDialogs::confirmRemoval() {
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(uninstall_texts::kQuestionTitle),
                    QString::fromUtf8(uninstall_texts::kQuestion),
                    QMessageBox::Yes | QMessageBox::No);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setDefaultButton(QMessageBox::Yes);
    // Yes is the default, so Enter confirms; Escape or closing the box counts as No, the only
    // rejecting button, and gives false.
    return box.exec() == QMessageBox::Yes;
}

void MessageBoxDialogs::reportToolNotStarted(const QString& program) {
    QMessageBox box(
        QMessageBox::Warning, QString::fromUtf8(uninstall_texts::kQuestionTitle),
        QString::fromUtf8(uninstall_texts::kToolNotStarted) + QLatin1Char('\n') + program,
        QMessageBox::Ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

}  // namespace wavelon
