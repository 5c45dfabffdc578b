#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace wavelon {

class ProgramStarter;
class UninstallDialogs;

// The notice window of the uninstaller, and its start-up window: its load step asks the
// question and starts the removal tool; afterwards it only shows that the removal runs,
// until the user closes it. It never learns how the removal ended.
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
    frmUn(UninstallDialogs& dialogs, ProgramStarter& starter, QString programFolder);

    // Runs before the window is shown.
    LoadOutcome Form_Load();

private:
    UninstallDialogs& dialogs_;
    ProgramStarter& starter_;
    const QString programFolder_;
    QLabel* label1_;
    QLabel* label2_;
};

}  // namespace wavelon
