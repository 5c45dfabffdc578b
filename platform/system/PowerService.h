#pragma once

#include <QString>

#include <functional>

namespace wavelon {

// Why the system did not carry out a power request, in the terms the user is told.
enum class PowerRefusal {
    NoBus,         // the system's message bus could not be reached
    NoService,     // nothing on the bus answers for power or sessions
    NotPermitted,  // the user may not, or did not confirm
    Refused,       // anything else: an inhibitor, a time-out, another request under way
};

// The outcome of one power request: ok, or the system's refusal as text and its kind.
struct PowerResult {
    bool ok = false;
    QString error;
    PowerRefusal refusal = PowerRefusal::Refused;
};

// The requests the shutdown window makes, numbered as the player's shutdown flags
// (log off 0, shut down 1, restart 2).
enum class PowerAction { LogOff = 0, PowerOff = 1, Reboot = 2 };

// Shutting down, restarting and logging off. Each request returns at once; done runs
// later on this thread with the outcome (unless the service is destroyed first), so a
// system that asks the user for permission never blocks the window. Tests replace
// this interface with a recorder: no test reaches the real system.
class PowerService {
public:
    using Done = std::function<void(const PowerResult&)>;

    virtual ~PowerService() = default;

    virtual void powerOff(Done done = {}) = 0;
    virtual void reboot(Done done = {}) = 0;
    virtual void logOff(Done done = {}) = 0;
};

// Sends the request for action.
void requestPower(PowerService& service, PowerAction action, PowerService::Done done = {});

}  // namespace wavelon
