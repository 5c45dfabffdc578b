#pragma once

#include "platform/system/PowerService.h"
#include "ui/WindowRegistry.h"

#include <QWidget>

#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTimer;

namespace wavelon {

class AppContext;
class ImageControl;

// The shutdown window: power off, restart or log off at once, or power off at a
// reserved time of day. Its reservation is nothing but the state of ChkDown, TxtH, TxtM
// and CboAM; Timer1 checks it every 500 ms for as long as the window exists, shown or
// hidden. Created on first opening (the constructor is the load step), then only
// shown and hidden.
class Down : public QWidget {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::Down;

    explicit Down(AppContext& ctx);

    // Controls, front to back.
    QComboBox* CboAM;
    QScrollBar* VSM;
    QLineEdit* TxtM;
    QScrollBar* VSH;
    QLineEdit* TxtH;
    QCheckBox* ChkDown;
    QGroupBox* Frame1;
    QTimer* Timer1;
    QPushButton* CmdOK;
    QPushButton* OptLog;
    QPushButton* OptReboot;
    QPushButton* OptDown;
    ImageControl* ImgExit;
    QLabel* Label3;
    ImageControl* Image1;
    ImageControl* ImgBatang;

    void VSH_Change(int value);
    void VSM_Change(int value);
    // Now: shut down or restart after the question, or log off without one.
    void CmdOK_Click();
    void ImgExit_Click();
    // The reservation check.
    void Timer1_Timer();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    // Sends the request; if the system refuses it, the windows hidden for it come back
    // and a box says why.
    void request(PowerAction action, std::vector<WindowId> hidden);
    void reportRefusal(PowerAction action, PowerRefusal refusal);
    void timedShutdownRefused(PowerRefusal refusal);

    AppContext& ctx_;
    // the windows the timed shutdown hid, to bring back if the system refuses it
    std::vector<WindowId> hiddenForShutdown_;
    // set when the reservation has fired, cleared by the first check outside its minute,
    // so a refused shutdown is not asked for again on every tick of that minute
    bool firedInThisMinute_ = false;
};

}  // namespace wavelon
