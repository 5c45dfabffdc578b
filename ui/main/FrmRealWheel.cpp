#include "ui/main/FrmReal.h"

#include "ui/main/MainWindowWheel.h"
#include "ui/main/ProgressPicture.h"
#include "ui/main/VolumeSlider.h"

namespace wavelon {
namespace {

// as far as the Left and Right keys seek
constexpr std::int32_t kWheelSeekStepMs = 5000;

}  // namespace

void FrmReal::connectWheel() {
    new MainWindowWheel(
        *this, *controls_.Picstatus, [this](int notches) { seekBy(notches * kWheelSeekStepMs); },
        [this](int notches) { controls_.RP->turnWheel(notches); });
}

}  // namespace wavelon
