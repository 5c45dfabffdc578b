/*
 * Builds the two-line text for a refused power request. One switch picks the first line from the
 * action, another picks the second from the refusal, and both hand back UTF-8 constants that the
 * public function converts and joins.
 */
#include "ui/shutdown/PowerRefusalMessage.h"

#include "ui/shutdown/ShutdownTexts.h"

namespace wavelon {

namespace {

const char* failedLine(PowerAction action) {
    using namespace shutdown_texts;
    switch (action) {
        case PowerAction::LogOff:
            return kLogOffFailed;
        case PowerAction::PowerOff:
            return kPowerOffFailed;
        case PowerAction::Reboot:
            return kRebootFailed;
    }
    // A value without a case above still yields valid text, never a null pointer for fromUtf8.
    return kPowerOffFailed;
}

const char* reasonLine(PowerRefusal refusal) {
    using namespace shutdown_texts;
    switch (refusal) {
        case PowerRefusal::NoBus:
            return kNoBusReason;
        case PowerRefusal::NoService:
            return kNoServiceReason;
        case PowerRefusal::NotPermitted:
            return kNotPermittedReason;
        case PowerRefusal::Refused:
            return kRefusedReason;
    }
    return kRefusedReason;
}

}  // namespace

QString powerRefusalMessage(PowerAction action, PowerRefusal refusal) {
    // PowerOff with NoBus gives kPowerOffFailed, a newline, then kNoBusReason.
    return QString::fromUtf8(failedLine(action)) + QLatin1Char('\n') +
           QString::fromUtf8(reasonLine(refusal));
}

}  // namespace wavelon
