/*
 * Maps a PowerAction to the matching PowerService call and moves done into it, so the outcome
 * reaches the caller only through that callback.
 */
#include "platform/system/PowerService.h"

namespace wavelon {

void requestPower(PowerService& service, PowerAction action, PowerService::Done done) {
    switch (action) {
        case PowerAction::LogOff:
            service.logOff(std::move(done));
            return;
        case PowerAction::PowerOff:
            service.powerOff(std::move(done));
            return;
        case PowerAction::Reboot:
            service.reboot(std::move(done));
            return;
    }
}

}  // namespace wavelon
