#include "platform/desktop/ScreenScaling.h"

#include <QGuiApplication>

namespace wavelon {

void useWholeScaleFactors() {
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR_ROUNDING_POLICY")) return;
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

}  // namespace wavelon
