#pragma once

#include "uninstall/program/ToolRunner.h"

#include <QString>
#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace wavelon {

class UninstallDialogs;

// The notice window of the uninstaller, and its start-up window: its load step asks the
// question and starts the removal tool; afterwards it shows that the removal runs, then
// that it is done or what it left, until the user closes it. Closed while the tool still
// runs, it hides and the program ends when the tool has: the removal is never cut off.
class frmUn : public QWidget {
    Q_OBJECT
public:
    enum class LoadOutcome {
        Declined,        // any answer but Yes: the window is never shown
        Started,         // the removal tool runs: show the window
        ToolNotStarted,  // the tool could not be started; the user has been told
    };

    // `programFolder` is the folder of the running uninstaller, where the removal tool
    // and the install log lie.
    frmUn(UninstallDialogs& dialogs, ToolRunner& runner, QString programFolder);

    // Runs before the window is shown.
    LoadOutcome Form_Load();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showEnding(const ToolRunner::Ending& ending);

    UninstallDialogs& dialogs_;
    ToolRunner& runner_;
    const QString programFolder_;
    QLabel* label1_;
    QLabel* label2_;
    QPlainTextEdit* report_;  // what the tool left, shown only after a failed removal
    bool closedWhileRunning_ = false;
};

}  // namespace wavelon
