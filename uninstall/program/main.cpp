// wavelon-uninstall: asks, then hands the removal to st6unst beside it and tells how it ended.
#include "uninstall/program/ChildProcessRunner.h"
#include "uninstall/program/MessageBoxDialogs.h"
#include "uninstall/program/frmUn.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char** argv) {
    using namespace wavelon;
    QApplication app(argc, argv);
    // the program speaks Korean whatever the locale, Qt's own button texts too
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_ko"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    MessageBoxDialogs dialogs;
    ChildProcessRunner runner;
    frmUn form(dialogs, runner, QCoreApplication::applicationDirPath());
    switch (form.Form_Load()) {
        case frmUn::LoadOutcome::Declined:
            return 0;
        case frmUn::LoadOutcome::ToolNotStarted:
            return 1;
        case frmUn::LoadOutcome::Started:
            break;
    }
    form.show();
    return app.exec();
}
