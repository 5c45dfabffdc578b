/*
 * Rewrites the scale variables in the process environment as whole numbers, so that Qt finds them
 * already rounded when it starts. useWholeScaleFactors goes from the global factor to the
 * per-screen list, and may fill that list from GDK_SCALE in between.
 */
#include "platform/desktop/ScreenScaling.h"

#include <QGuiApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace wavelon {
namespace {

void roundVariable(const char* name, QString (*round)(const QString&)) {
    if (!qEnvironmentVariableIsSet(name)) return;
    qputenv(name, round(qEnvironmentVariable(name)).toUtf8());
}

}  // namespace

QString wholeScaleFactor(const QString& factor) {
    bool ok = false;
    const double value = factor.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value <= 0) return factor;
    // Halves go up and small factors are lifted: 2.4 gives floor(2.9) = 2, while 0.3 gives
    // floor(0.8) = 0, which max turns into 1.
    return QString::number(std::max(1.0, std::floor(value + 0.5)));
}

QString wholeScreenScaleFactors(const QString& factors) {
    QStringList entries = factors.split(u';');
    for (QString& entry : entries) {
        // Cutting at the last '=' keeps the screen name as it is: "DP-1=1.5" becomes "DP-1=2". An
        // entry without '=' is a bare factor.
        const qsizetype equals = entry.lastIndexOf(u'=');
        entry = equals < 0 ? wholeScaleFactor(entry)
                           : entry.left(equals + 1) + wholeScaleFactor(entry.mid(equals + 1));
    }
    return entries.join(u';');
}

void useWholeScaleFactors() {
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR_ROUNDING_POLICY")) return;
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    roundVariable("QT_SCALE_FACTOR", wholeScaleFactor);
    // GNOME's whole window scale stands for the screen's factor when Qt is told none
    if (!qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS") &&
        !qEnvironmentVariableIsSet("QT_SCALE_FACTOR") &&
        !qEnvironmentVariableIsEmpty("GDK_SCALE")) {
        const QString gdk = wholeScaleFactor(qEnvironmentVariable("GDK_SCALE"));
        bool whole = false;
        // Text that is not a number comes back unchanged and fails toInt, so it is not handed on.
        if (gdk.toInt(&whole) > 1 && whole) qputenv("QT_SCREEN_SCALE_FACTORS", gdk.toUtf8());
    }
    roundVariable("QT_SCREEN_SCALE_FACTORS", wholeScreenScaleFactors);
}

}  // namespace wavelon
