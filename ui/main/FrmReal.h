#pragma once

#include "core/Marquee.h"
#include "core/PlayInfo.h"
#include "core/StatusText.h"
#include "core/UniformRandom.h"
#include "skin/SkinButtons.h"
#include "skin/SkinMouseState.h"
#include "skin/TitleDrag.h"
#include "skin/WindowCanvas.h"
#include "ui/MainWindowLink.h"
#include "ui/WindowRegistry.h"
#include "ui/main/FrmRealBindings.h"
#include "ui/main/FrmRealControls.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

namespace wavelon {

class AppContext;
class ProgressPicture;
class SkinSet;
class StatusSchedule;

// The main window: the skinned frame, the transport, the status display and the
// timers of playback. It owns the sequencer (PlayInfo) and the marquee and hands the
// sequencer to the context while it lives. Construction is its load step.
class FrmReal final : public QWidget, public MainWindowLink, private SkinButtonHost {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::FrmReal;
    static constexpr int kWidth = 237;
    static constexpr int kHeight = 156;

    explicit FrmReal(AppContext& context);
    ~FrmReal() override;

    // Registers the main window with the context's registry and installs the exit
    // sequence, which ends with `endProcess` (by default the end of the event loop).
    static void registerWindow(AppContext& context, std::function<void()> endProcess = {});

    int Skin() const { return skin_; }
    // The skin the last session ended with: Skin and the frame painted in it.
    void showSkin(int skin) {
        skin_ = skin;
        repaintSkin();
    }
    // The minimise step found a list window visible; the restore brings the play list back.
    bool restoreListWindow = false;
    void setRestoreListWindow(bool value) override { restoreListWindow = value; }
    QTimer& tmrForm() { return tmrForm_; }
    // The last press on the drag strip ImgMove.
    const TitleDrag& imgMoveStart() const { return imgMoveStart_; }
    // Hides the hover frame (Hide3DFrames), as a move over frmlist's surface does.
    void hideHoverFrame() override;
    // Frames the command's image as the hover frame does under the cursor.
    void showCommandLook(TransportCommand command) override;

    const FrmRealControls& controls() const { return controls_; }
    PlayInfo& player() { return *player_; }
    const WindowCanvas& canvas() const { return canvas_; }
    const SkinMouseState& fpaint() const { return fpaint_; }
    std::int32_t progressPercent() const { return progressPercent_; }
    QTimer& TmrPlayStatus() { return TmrPlayStatus_; }
    // Something a status text shows may have changed outside the window (the engine):
    // the status tick runs soon.
    void statusMayChange();
    // tmrisplay, TmrPlay or Timer1.
    QTimer& playerTimer(PlayerTimer timer);

    // Draws the progress bar of `percent` into the status picture SPic.
    void UpDateProGress(ProgressPicture& SPic, std::int32_t percent);

    // Handlers, one per control event. The transport and album clicks also show their
    // image's look, for the keys and the menu that run them.
    void ImgPlay_Click();
    void ImgPause_Click();
    void ImgS_Click();
    void ImgN_Click();
    void ImgB_Click();
    void ImgAOpen_Click();
    void ImgMute_Click();
    void ImgList_Click();
    void ImgList2_Click();
    void ImgMin_Click();
    void ImgExit_Click();
    void LblIndex_Click();
    void Picstatus_Click();
    void TmrPlayStatus_Timer();
    void TmrPlay_Timer();
    void Timer1_Timer();
    void tmrisplay_Timer();
    void tmrForm_Timer();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Z X C V B: previous, play, pause, stop, next; Left, Right: seek 5 s; Up, Down:
    // volume; M: mute; L: open album. Each runs what the image's click runs.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setSkin(int skin) override { skin_ = skin; }
    void hideMainWindow() override;
    // Show3DFrame around one of the hover images.
    void showHoverFrame(const ImageControl& image);
    void connectControls();
    // The mouse wheel: over the progress bar a notch seeks 5 s, as Left and Right do;
    // anywhere else over the window it moves the volume 5 %, finer than Up and Down.
    void connectWheel();
    void seekBy(std::int32_t stepMs);
    void connectTimers();
    void repaintSkin();
    static void runExitSequence(AppContext& context, const std::function<void()>& endProcess);

    AppContext& context_;
    const SkinSet& skins_;
    FrmRealControls controls_;
    QTimer tmrForm_;
    QTimer tmrisplay_;
    QTimer TmrPlayStatus_;
    QTimer TmrPlay_;
    QTimer Timer1_;
    ToggleImages toggles_;
    WindowTimers timers_;
    WindowTexts texts_;
    UniformRandom random_;
    std::unique_ptr<Marquee> marquee_;
    std::unique_ptr<PlayInfo> player_;
    std::unique_ptr<StatusSchedule> statusSchedule_;
    WindowCanvas canvas_;
    QImage picBuff_;
    SkinMouseState fpaint_;
    TitleDrag imgMoveStart_;
    int skin_ = 2;
    std::int32_t progressPercent_ = 0;
};

}  // namespace wavelon
