/*
 * Reports a failure on the error stream first, so the text gets out even when no box can follow,
 * then in a message box if a screen is there. It creates its own QApplication, so none may exist
 * yet.
 */
#include "uninstall/st6unst/FailureNotice.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include <iostream>

namespace wavelon {

namespace {

// without any of these Qt cannot start a GUI at all and would abort
bool mayStartGui() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Needs a running QApplication, as the platform name is empty before. On these two platforms
// nobody could see or close the box, and exec() would wait forever.
bool drawsOnScreen() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

}  // namespace

void showFailureNotice(const std::string& text, int& argc, char** argv) {
    std::cerr << text << std::flush;
    if (!mayStartGui()) return;
    QApplication app(argc, argv);
    if (!drawsOnScreen()) return;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Wavelon 제거"),
                    QString::fromStdString(text).trimmed(), QMessageBox::Ok);
    box.exec();
}

}  // namespace wavelon
