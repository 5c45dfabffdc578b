/*
 * Turns plain key presses into calls on the window's click handlers, so a key and a click take one
 * path. Left and Right instead seek from the engine's current position, and Up and Down drive the
 * slider. Unhandled keys go on to QWidget.
 */
#include "ui/main/FrmReal.h"

#include "core/StatusText.h"
#include "engine/PlaybackEngine.h"
#include "ui/AppContext.h"
#include "ui/main/VolumeSlider.h"

#include <QKeyEvent>

namespace wavelon {
namespace {

constexpr std::int32_t kSeekStepMs = 5000;

}  // namespace

void FrmReal::keyPressEvent(QKeyEvent* event) {
    // Shift is not tested, so Shift+Z still acts as Z; a chord with Ctrl, Alt or Meta is left to
    // the base class.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Z:
            ImgB_Click();
            break;
        case Qt::Key_X:
            ImgPlay_Click();
            break;
        case Qt::Key_C:
            ImgPause_Click();
            break;
        case Qt::Key_V:
            ImgS_Click();
            break;
        case Qt::Key_B:
            ImgN_Click();
            break;
        case Qt::Key_Left:
            seekBy(-kSeekStepMs);
            break;
        case Qt::Key_Right:
            seekBy(kSeekStepMs);
            break;
        // the slider's own page step: the same as a click beside its handle
        case Qt::Key_Up:
            controls_.RP->triggerAction(QAbstractSlider::SliderPageStepAdd);
            break;
        case Qt::Key_Down:
            controls_.RP->triggerAction(QAbstractSlider::SliderPageStepSub);
            break;
        case Qt::Key_M:
            ImgMute_Click();
            break;
        case Qt::Key_L:
            ImgAOpen_Click();
            break;
        default:
            QWidget::keyPressEvent(event);
            // Returning here skips accept(), so the ignored event can still travel to a parent.
            return;
    }
    event->accept();
}

void FrmReal::seekBy(std::int32_t stepMs) {
    PlaybackEngine& engine = context_.engine();
    const std::int32_t length = engine.lengthMs();
    // Without a positive length there is no range to step in, so the key has no effect.
    if (length <= 0) return;
    engine.seekMs(stepTarget(engine.positionMs(), length, stepMs));
}

}  // namespace wavelon
