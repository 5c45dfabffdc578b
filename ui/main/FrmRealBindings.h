#pragma once

#include "core/MainDisplay.h"
#include "core/PlayToggles.h"
#include "core/PlayerTimers.h"

#include <functional>

class QTimer;
class QWidget;

namespace wavelon {

struct FrmRealControls;

// The toggle images as the sequencer sees them: on while they show their border.
class ToggleImages final : public PlayToggles {
public:
    explicit ToggleImages(const FrmRealControls& controls) : controls_(controls) {}
    bool isOn(PlayToggle toggle) const override;
    void setOn(PlayToggle toggle, bool on) override;

private:
    const FrmRealControls& controls_;
};

// tmrisplay, TmrPlay and Timer1 as the sequencer switches them.
class WindowTimers final : public PlayerTimers {
public:
    // `enabled` runs after each enable: a clip may be starting
    WindowTimers(QTimer& tmrisplay, QTimer& TmrPlay, QTimer& Timer1, std::function<void()> enabled)
        : tmrisplay_(tmrisplay), TmrPlay_(TmrPlay), Timer1_(Timer1), enabled_(std::move(enabled)) {}
    void enable(PlayerTimer timer) override;
    void disable(PlayerTimer timer) override;
    bool isEnabled(PlayerTimer timer) const override;
    QTimer& timer(PlayerTimer which) const;

private:
    QTimer& tmrisplay_;
    QTimer& TmrPlay_;
    QTimer& Timer1_;
    std::function<void()> enabled_;
};

// The texts and the status picture that the sequencer and the marquee set.
class WindowTexts final : public MainDisplay {
public:
    // `statusShown` runs when a status text was set here (the stopped state), so the
    // status tick replaces it as it does every text of its own
    WindowTexts(QWidget& window, const FrmRealControls& controls, std::function<void()> statusShown)
        : window_(window), controls_(controls), statusShown_(std::move(statusShown)) {}
    void setLblIndexCaption(const std::string& text) override;
    void setLblIndexToolTip(const std::string& text) override;
    void setWindowCaption(const std::string& text) override;
    void setLblRealCaption(const std::string& text) override;
    void clearPicstatus() override;

private:
    QWidget& window_;
    const FrmRealControls& controls_;
    std::function<void()> statusShown_;
};

}  // namespace wavelon
