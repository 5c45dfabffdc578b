#pragma once

// The tool windows with recording services, a fake clock and stand-ins for the main
// and list windows, wired as the program wires them. Nothing real is ever reached:
// no power request, no opener, no volume control.

#include "tests/support/PlayerRig.h"
#include "tests/ui/support/UiTestContext.h"
#include "ui/WindowRegistry.h"
#include "ui/wiring/ToolWindows.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace wavelon::testing::tool_windows {

class ToolFixture : public ::testing::Test {
protected:
    ToolFixture() {
        clock.time = QTime(12, 0);
        messages.answer = MessageAnswer::Yes;
        // plain stand-ins for the main and list windows: only their visibility and
        // place matter here
        for (WindowId id : {WindowId::FrmReal, WindowId::frmlist, WindowId::frmlist2})
            windows.setFactory(
                id, [] { return std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint); });
        registerToolWindows(context);
        context.setPlayer(&player.sequencer);
        QWidget& main = windows.window(WindowId::FrmReal);
        main.setGeometry(100, 80, 237, 156);
        main.show();
    }

    // the windows hold the sequencer, which goes before the context
    ~ToolFixture() override { ui.unloadWindows(); }

    QWidget& window(WindowId id) { return windows.window(id); }
    bool shown(WindowId id) const {
        const QWidget* w = windows.existing(id);
        return w != nullptr && w->isVisible();
    }
    void showListWindows() {
        window(WindowId::frmlist).show();
        window(WindowId::frmlist2).show();
    }

    UiTestContext ui;
    // the parts the tests use, by their names
    AppContext& context = ui.context;
    ScriptedEngine& engine = ui.engine;
    FixedClock& clock = ui.clock;
    RecordingPower& power = ui.power;
    RecordingMessageBox& messages = ui.messages;
    RecordedMixer& mixer = ui.mixer;
    RecordingProcessRunner& runner = ui.runner;
    WindowRegistry& windows = ui.windows;

    SequencerRig player{ui.engine, ui.playlist};
    FakeMainWindow& mainWindow = player.window;
    PlayInfo& sequencer = player.sequencer;
};

}  // namespace wavelon::testing::tool_windows
