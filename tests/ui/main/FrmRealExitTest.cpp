#include "tests/ui/main/FrmRealFixture.h"

#include <QCloseEvent>
#include <QDialog>
#include <QTimer>

namespace wavelon::testing {
namespace {

// Stands in for a list or tool window and logs when it is unloaded.
class LoggedWindow : public QWidget {
public:
    LoggedWindow(std::vector<std::string>& log, std::string name, ScriptedEngine& engine)
        : log_(log), name_(std::move(name)), engine_(engine) {}
    ~LoggedWindow() override {
        log_.push_back(name_ + (engine_.calls.empty() ? " before stop" : ""));
    }

private:
    std::vector<std::string>& log_;
    std::string name_;
    ScriptedEngine& engine_;
};

class FrmRealExitTest : public FrmRealTest {
protected:
    void registerOthers(std::initializer_list<std::pair<WindowId, const char*>> windows) {
        for (const auto& [id, name] : windows) {
            ui.windows.setFactory(id, [this, name = std::string(name)] {
                return std::make_unique<LoggedWindow>(unloaded, name, ui.engine);
            });
        }
    }
    // the logged windows write into `unloaded`, which goes before the base's context
    void TearDown() override {
        for (WindowId id : {WindowId::frmlist2, WindowId::frmlist, WindowId::Down, WindowId::frmdir,
                            WindowId::frmaddinfo})
            ui.windows.unload(id);
    }
    std::vector<std::string> unloaded;
};

// The desktop's quit can arrive while a window's dialog runs its own loop: deleting that
// window then would pull the dialog out from under its exec().
TEST_F(FrmRealExitTest, ExitDuringADialogOfAWindow_ClosesTheDialogAndDeletesNothingYet) {
    registerOthers({{WindowId::frmlist, "frmlist"}});
    QWidget& owner = ui.windows.window(WindowId::frmlist);
    owner.show();
    QDialog dialog(&owner);
    QTimer::singleShot(0, &dialog, [this] { ui.context.exitProgram(); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(unloaded.empty()) << "the dialog's owner outlives the dialog";
    EXPECT_FALSE(owner.isVisible());
    EXPECT_EQ(processEnds, 1);
}

TEST_F(FrmRealExitTest, ExitImage_StopsEngineFirstThenUnloadsInOrderAndEnds) {
    registerOthers({{WindowId::frmlist2, "frmlist2"},
                    {WindowId::frmlist, "frmlist"},
                    {WindowId::Down, "Down"},
                    {WindowId::frmdir, "frmdir"},
                    {WindowId::frmaddinfo, "frmaddinfo"}});
    for (WindowId id :
         {WindowId::frmlist2, WindowId::frmlist, WindowId::Down, WindowId::frmaddinfo})
        ui.windows.window(id);  // frmdir is never created, so it is skipped

    click(c().ImgExit);
    EXPECT_EQ(ui.engine.calls, std::vector<std::string>{"stop"});
    EXPECT_EQ(unloaded, (std::vector<std::string>{"Down", "frmlist", "frmlist2"}));
    EXPECT_EQ(processEnds, 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(ui.windows.existing(WindowId::FrmReal), window);  // deleted after the loop

    click(c().ImgExit);  // a second exit while the first has run does nothing
    EXPECT_EQ(processEnds, 1);
}

TEST_F(FrmRealExitTest, ClosingTheMainWindow_RunsTheExitSequenceWithoutDeletingIt) {
    EXPECT_FALSE(window->close());  // the close itself is refused; the sequence hides it
    EXPECT_EQ(processEnds, 1);
    EXPECT_EQ(ui.engine.calls, std::vector<std::string>{"stop"});
    EXPECT_FALSE(window->isVisible());
    EXPECT_NE(ui.windows.existing(WindowId::FrmReal), nullptr);
}

TEST_F(FrmRealExitTest, ImgMin_MinimisesAndArmsTheRestoreTimer) {
    int restores = 0;
    lists->onHideListWindowsOnMinimise = [](FrmReal& w) { w.restoreListWindow = true; };
    lists->onRestorePlayListWindow = [&](FrmReal&) { ++restores; };
    click(c().ImgMin);
    EXPECT_TRUE(window->isMinimized());
    EXPECT_TRUE(window->tmrForm().isActive());
    EXPECT_EQ(window->tmrForm().interval(), 10);

    window->tmrForm_Timer();  // still minimised: waits
    EXPECT_EQ(restores, 0);
    EXPECT_TRUE(window->tmrForm().isActive());

    window->showNormal();
    window->tmrForm_Timer();
    EXPECT_EQ(restores, 1);
    EXPECT_FALSE(window->tmrForm().isActive());
}

TEST_F(FrmRealExitTest, ImgMin_WithNoListWindowBringsNothingBack) {
    int restores = 0;
    lists->onRestorePlayListWindow = [&](FrmReal&) { ++restores; };
    window->restoreListWindow = true;
    click(c().ImgMin);  // no list hooks: nothing was visible
    EXPECT_FALSE(window->restoreListWindow);
    window->showNormal();
    window->tmrForm_Timer();
    EXPECT_EQ(restores, 0);
}

TEST_F(FrmRealExitTest, ListImages_CallTheListWindows) {
    std::vector<std::string> calls;
    lists->onImgList_Click = [&](FrmReal&) { calls.push_back("ImgList"); };
    lists->onImgList2_Click = [&](FrmReal&) { calls.push_back("ImgList2"); };
    lists->onImgAOpen_Click = [&](FrmReal&) { calls.push_back("ImgAOpen"); };
    click(c().ImgList);
    click(c().ImgList2);
    click(c().ImgAOpen);
    EXPECT_EQ(calls, (std::vector<std::string>{"ImgList", "ImgList2", "ImgAOpen"}));
}

}  // namespace
}  // namespace wavelon::testing
