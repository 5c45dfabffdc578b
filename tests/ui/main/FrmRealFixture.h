#pragma once

#include "platform/controls/ImageControl.h"
#include "tests/ui/support/UiTestContext.h"
#include "ui/ListWindowLinks.h"
#include "ui/main/FrmReal.h"
#include "ui/main/ProgressPicture.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace wavelon::testing {

// The list windows as a test scripts them: each call runs the function set for it, if
// any. With none set, minimising finds no list window shown.
struct ScriptedListWindows final : ListWindowLinks {
    std::function<void(FrmReal&)> onImgList2_Click, onImgList_Click, onHideListWindowsOnMinimise,
        onRestorePlayListWindow, onImgAOpen_Click, onShowCommandMenu;
    std::function<void(FrmReal&, int, float, float)> onImgMove_MouseMove;

    static void run(const std::function<void(FrmReal&)>& f, FrmReal& main) {
        if (f) f(main);
    }
    void ImgList2_Click(FrmReal& main) override { run(onImgList2_Click, main); }
    void ImgList_Click(FrmReal& main) override { run(onImgList_Click, main); }
    void hideListWindowsOnMinimise(FrmReal& main) override {
        if (onHideListWindowsOnMinimise)
            onHideListWindowsOnMinimise(main);
        else
            main.restoreListWindow = false;
    }
    void restorePlayListWindow(FrmReal& main) override { run(onRestorePlayListWindow, main); }
    void ImgAOpen_Click(FrmReal& main) override { run(onImgAOpen_Click, main); }
    void ImgMove_MouseMove(FrmReal& main, int button, float x, float y) override {
        if (onImgMove_MouseMove) onImgMove_MouseMove(main, button, x, y);
    }
    void showCommandMenu(FrmReal& main) override { run(onShowCommandMenu, main); }
};

// The main window, shown on the offscreen platform, over the scripted engine and list
// windows.
class FrmRealTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto scripted = std::make_unique<ScriptedListWindows>();
        lists = scripted.get();
        ui.context.setListWindows(std::move(scripted));
        FrmReal::registerWindow(ui.context, [this] { ++processEnds; });
        window = &ui.windows.get<FrmReal>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    const FrmRealControls& c() const { return window->controls(); }
    std::string lblIndex() const { return c().LblIndex->text().toStdString(); }
    std::string caption() const { return window->windowTitle().toStdString(); }

    void click(QWidget* control, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(control, button, {}, control->rect().center());
    }
    // A press and release on the window's own surface, in its pixels.
    void surfaceClick(QPoint press, QPoint release, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(window, button, {}, press);
        QTest::mouseRelease(window, button, {}, release);
    }

    // Entries "/music/<name>" appended in order.
    void addEntries(std::initializer_list<const char*> names) {
        for (const char* name : names) ui.playlist.appendEntry("/music", name);
    }

    UiTestContext ui;
    FrmReal* window = nullptr;
    ScriptedListWindows* lists = nullptr;
    int processEnds = 0;
};

}  // namespace wavelon::testing
