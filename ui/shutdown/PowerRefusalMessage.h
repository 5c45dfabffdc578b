#pragma once

#include "platform/system/PowerService.h"

#include <QString>

namespace wavelon {

// The text of the box that says the system refused `action`, and why.
QString powerRefusalMessage(PowerAction action, PowerRefusal refusal);

}  // namespace wavelon
