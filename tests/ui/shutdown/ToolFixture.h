#pragma once

// The tool windows with recording services, a fake clock and stand-ins for the main
// and list windows, wired as the program wires them. Nothing real is ever reached:
// no power request, no opener, no volume control.

#include "core/PlayInfo.h"
#include "platform/system/MessageBox.h"
#include "platform/system/PowerService.h"
#include "platform/system/ProcessRunner.h"
#include "tests/core/FakeMainWindow.h"
#include "tests/ui/support/UiTestContext.h"
#include "ui/PlayerLogic.h"
#include "ui/WindowRegistry.h"
#include "ui/wiring/ToolWindows.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace wavelon::testing::tool_windows {

// Records each request and keeps its completion for the test to answer, or hands the
// request on to passTo, which then answers it.
class RecordingPower final : public PowerService {
public:
    struct Request {
        PowerAction action;
        Done done;
    };
    std::vector<Request> requests;
    PowerService* passTo = nullptr;

    void powerOff(Done done) override { record(PowerAction::PowerOff, std::move(done)); }
    void reboot(Done done) override { record(PowerAction::Reboot, std::move(done)); }
    void logOff(Done done) override { record(PowerAction::LogOff, std::move(done)); }

    std::vector<PowerAction> actions() const {
        std::vector<PowerAction> list;
        for (const Request& request : requests) list.push_back(request.action);
        return list;
    }

private:
    void record(PowerAction action, Done done) {
        if (passTo) {
            requests.push_back({action, {}});
            requestPower(*passTo, action, std::move(done));
        } else {
            requests.push_back({action, std::move(done)});
        }
    }
};

// Answers every box with `answer` and records what was shown.
class RecordingMessages final : public MessageBox {
public:
    struct Shown {
        QString title;
        QString text;
        MessageIcon icon;
        MessageButtons buttons;
    };
    std::vector<Shown> shown;
    MessageAnswer answer = MessageAnswer::Yes;
    // runs while the box is "open", as timer ticks may
    std::function<void()> whileOpen;

    MessageAnswer show(QWidget*, const QString& title, const QString& text, MessageIcon icon,
                       MessageButtons buttons) override {
        shown.push_back({title, text, icon, buttons});
        if (whileOpen) whileOpen();
        return buttons == MessageButtons::YesNo ? answer : MessageAnswer::Ok;
    }
};

// Records the programs the shell would run; the test finishes them with an outcome.
class RecordingRunner final : public ProcessRunner {
public:
    struct Run {
        QString program;
        QStringList arguments;
        Finished finished;
    };
    std::vector<Run> runs;

    void run(const QString& program, const QStringList& arguments, Finished finished) override {
        runs.push_back({program, arguments, std::move(finished)});
    }
    bool startDetached(const QString& program, const QStringList& arguments) override {
        runs.push_back({program, arguments, {}});
        return false;
    }
};

class ToolFixture : public ::testing::Test {
protected:
    ToolFixture() {
        clock.time = QTime(12, 0);
        // plain stand-ins for the main and list windows: only their visibility and
        // place matter here
        for (WindowId id : {WindowId::FrmReal, WindowId::frmlist, WindowId::frmlist2})
            windows.setFactory(
                id, [] { return std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint); });
        registerToolWindows(context);
        QWidget& main = windows.window(WindowId::FrmReal);
        main.setGeometry(100, 80, 237, 156);
        main.show();
    }

    // the logic drives the stand-in main window, which goes before the context
    ~ToolFixture() override {
        ui.unloadWindows();
        context.endPlayer();
    }

    QWidget& window(WindowId id) { return windows.window(id); }
    bool shown(WindowId id) const {
        const QWidget* w = windows.existing(id);
        return w != nullptr && w->isVisible();
    }
    void showListWindows() {
        window(WindowId::frmlist).show();
        window(WindowId::frmlist2).show();
    }

    UiTestContextWith<RecordingMessages, RecordingRunner, RecordingPower> ui;
    // the parts the tests use, by their names
    AppContext& context = ui.context;
    ScriptedEngine& engine = ui.engine;
    FixedClock& clock = ui.clock;
    RecordingPower& power = ui.power;
    RecordingMessages& messages = ui.messages;
    RecordedMixer& mixer = ui.mixer;
    RecordingRunner& runner = ui.runner;
    WindowRegistry& windows = ui.windows;

    FakeMainWindow mainWindow;
    PlayInfo& sequencer = context.startPlayer({mainWindow, mainWindow, mainWindow}).player();
};

}  // namespace wavelon::testing::tool_windows
