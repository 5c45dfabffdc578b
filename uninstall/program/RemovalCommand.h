#pragma once

#include <QString>
#include <QStringList>

namespace wavelon {

// How the removal tool is started: a program and its arguments, never a command line
// for a shell, so no character of the folder can change what runs.
struct RemovalCommand {
    QString program;
    QStringList arguments;
};

// "<folder>/st6unst -n <folder>/st6unst.log": the tool and the install log lie beside
// the running uninstaller. The folder is used as given; a root folder "/" gives
// "//st6unst", which names the same file.
RemovalCommand removalCommandFor(const QString& programFolder);

}  // namespace wavelon
