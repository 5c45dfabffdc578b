#pragma once

#include "platform/controls/ImageControl.h"
#include "tests/ui/support/UiTestContext.h"
#include "ui/main/FrmReal.h"
#include "ui/main/ProgressPicture.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace wavelon::testing {

// The main window, shown on the offscreen platform, over the scripted engine.
class FrmRealTest : public ::testing::Test {
protected:
    void SetUp() override {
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
    int processEnds = 0;
};

}  // namespace wavelon::testing
