/*
 * Derives both paths from one folder: "/opt/w" gives "/opt/w/st6unst" with "-n" and
 * "/opt/w/st6unst.log".
 */
#include "uninstall/program/RemovalCommand.h"

namespace wavelon {

RemovalCommand removalCommandFor(const QString& programFolder) {
    return {programFolder + QStringLiteral("/st6unst"),
            {QStringLiteral("-n"), programFolder + QStringLiteral("/st6unst.log")}};
}

}  // namespace wavelon
