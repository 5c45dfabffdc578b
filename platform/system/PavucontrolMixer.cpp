#include "platform/system/PavucontrolMixer.h"

#include "platform/system/ProcessRunner.h"

namespace wavelon {

PavucontrolMixer::PavucontrolMixer(ProcessRunner& runner) : runner_(runner) {}

void PavucontrolMixer::open() {
    // a missing mixer is not the player's business: nothing is reported
    (void)runner_.startDetached(QStringLiteral("pavucontrol"), {});
}

}  // namespace wavelon
