#pragma once

// An AppContext for window tests: the scripted engine, a volume of its own, a real
// play list and recording services, so that nothing real is started or shown.

#include "core/Playlist.h"
#include "platform/storage/PosixFileStore.h"
#include "platform/system/Clock.h"
#include "platform/system/MessageBox.h"
#include "platform/system/MoShell.h"
#include "platform/system/PowerService.h"
#include "platform/system/ProcessRunner.h"
#include "platform/system/VolumeMixer.h"
#include "tests/support/ScriptedEngine.h"
#include "ui/AppContext.h"
#include "ui/WindowRegistry.h"

#include <QTime>

#include <string>
#include <vector>

namespace wavelon::testing {

class FakeVolume final : public VolumeControl {
public:
    double level = 1.0;
    std::vector<VolumeObserver*> observers;
    double volume() const override { return level; }
    void setVolume(double v) override {
        level = v;
        for (VolumeObserver* o : observers) o->volumeChanged(v);
    }
    void addVolumeObserver(VolumeObserver* o) override { observers.push_back(o); }
    void removeVolumeObserver(VolumeObserver* o) override { std::erase(observers, o); }
};

class RecordedMessages final : public MessageBox {
public:
    struct Shown {
        QString title;
        QString text;
        MessageIcon icon;
        MessageButtons buttons;
    };
    std::vector<Shown> shown;
    MessageAnswer answer = MessageAnswer::Ok;
    MessageAnswer show(QWidget*, const QString& title, const QString& text, MessageIcon icon,
                       MessageButtons buttons) override {
        shown.push_back({title, text, icon, buttons});
        return answer;
    }
};

class RecordedRunner final : public ProcessRunner {
public:
    std::vector<QStringList> started;  // program, then its arguments
    void run(const QString& program, const QStringList& arguments, Finished) override {
        started.push_back(QStringList{program} + arguments);
    }
    bool startDetached(const QString& program, const QStringList& arguments) override {
        started.push_back(QStringList{program} + arguments);
        return true;
    }
};

class RecordedPower final : public PowerService {
public:
    std::vector<PowerAction> requests;
    void powerOff(Done) override { requests.push_back(PowerAction::PowerOff); }
    void reboot(Done) override { requests.push_back(PowerAction::Reboot); }
    void logOff(Done) override { requests.push_back(PowerAction::LogOff); }
};

class RecordedMixer final : public VolumeMixer {
public:
    int opened = 0;
    void open() override { ++opened; }
};

class FixedClock final : public Clock {
public:
    QTime time{14, 5};
    QTime now() const override { return time; }
};

class CountedBeeps final : public Beeper {
public:
    int beeps = 0;
    void beep() override { ++beeps; }
};

// The context with the message box, process runner and power service of a test's
// choosing, for tests that answer them step by step.
template <class Messages, class Runner, class Power>
struct UiTestContextWith {
    ScriptedEngine engine;
    FakeVolume volume;
    CountedBeeps beeper;
    Playlist playlist{beeper};
    Messages messages;
    Runner runner;
    MoShell shell{runner, messages};
    Power power;
    RecordedMixer mixer;
    FixedClock clock;
    PosixFileStore files;
    WindowRegistry windows;
    AppContext context{windows, engine, volume, playlist,
                       AppServices{messages, shell, power, mixer, clock, beeper, files}};

    ~UiTestContextWith() { unloadWindows(); }

    // Deletes every window still there, before the parts they use.
    void unloadWindows() {
        for (int i = 0; i < static_cast<int>(WindowId::Count); ++i)
            windows.unload(static_cast<WindowId>(i));
    }
};

using UiTestContext = UiTestContextWith<RecordedMessages, RecordedRunner, RecordedPower>;

}  // namespace wavelon::testing
