/*
 * Lets the sequencer and the marquee work the main window's images, timers and labels through
 * abstract interfaces. The adapters hold references to objects the window owns and keep no copy of
 * their state, so each query reads the widget or QTimer itself. Enabling a timer or setting the
 * LblReal text also runs a callback, through which the window wakes its status tick.
 */
#include "ui/main/FrmRealBindings.h"

#include "platform/controls/ImageControl.h"
#include "platform/files/DisplayText.h"
#include "ui/main/FrmRealControls.h"
#include "ui/main/ProgressPicture.h"

#include <QTimer>

namespace wavelon {
namespace {

ImageControl* toggleImage(const FrmRealControls& c, PlayToggle toggle) {
    switch (toggle) {
        case PlayToggle::ImgRandom:
            return c.ImgRandom;
        case PlayToggle::ImgRepeat:
            return c.ImgRepeat;
        case PlayToggle::ImgIntro:
            return c.ImgIntro;
        case PlayToggle::ImgMute:
            return c.ImgMute;
    }
    // Reached only by a value outside the four enumerators.
    return c.ImgIntro;
}

// the info line may carry a file name's bytes, which need not be UTF-8
QString qt(const std::string& text) { return displayText(QByteArrayView(text)); }

}  // namespace

// The border style is the sole record of the toggle: 1 is on, and changing it elsewhere changes
// the answer here.
bool ToggleImages::isOn(PlayToggle toggle) const {
    return toggleImage(controls_, toggle)->borderStyle() == 1;
}

void ToggleImages::setOn(PlayToggle toggle, bool on) {
    toggleImage(controls_, toggle)->setBorderStyle(on ? 1 : 0);
}

QTimer& WindowTimers::timer(PlayerTimer which) const {
    switch (which) {
        case PlayerTimer::tmrisplay:
            return tmrisplay_;
        case PlayerTimer::TmrPlay:
            return TmrPlay_;
        case PlayerTimer::Timer1:
            return Timer1_;
    }
    return Timer1_;
}

void WindowTimers::enable(PlayerTimer which) {
    // start() on a running QTimer restarts its interval; an enabled timer keeps its phase
    QTimer& t = timer(which);
    if (!t.isActive()) t.start();
    // Runs even if the timer was already active, since a new clip may begin while it ticks.
    if (enabled_) enabled_();
}

void WindowTimers::disable(PlayerTimer which) { timer(which).stop(); }

bool WindowTimers::isEnabled(PlayerTimer which) const { return timer(which).isActive(); }

void WindowTexts::setLblIndexCaption(const std::string& text) {
    controls_.LblIndex->setCaption(qt(text));
}

void WindowTexts::setLblIndexToolTip(const std::string& text) {
    controls_.LblIndex->setToolTip(qt(text));
}

void WindowTexts::setWindowCaption(const std::string& text) { window_.setWindowTitle(qt(text)); }

void WindowTexts::setLblRealCaption(const std::string& text) {
    controls_.LblReal->setCaption(qt(text));
    // Must follow setCaption, or a text set from within the callback would be overwritten.
    if (statusShown_) statusShown_();
}

void WindowTexts::clearPicstatus() { controls_.Picstatus->clear(); }

}  // namespace wavelon
