#pragma once

// Recorders of the operating-system services, so that no test shows a box, starts a
// program, asks for a power action or opens the mixer for real.

#include "platform/system/Clock.h"
#include "platform/system/MessageBox.h"
#include "platform/system/PowerService.h"
#include "platform/system/ProcessRunner.h"
#include "platform/system/VolumeMixer.h"

#include <QPointer>
#include <QTime>
#include <QWidget>

#include <functional>
#include <vector>

namespace wavelon::testing {

// Records every box instead of showing it. A Yes/No box is answered with `answer`
// (No, as a box closed without a button, unless the test says otherwise); any other
// box with Ok.
class RecordingMessageBox final : public MessageBox {
public:
    struct Shown {
        QPointer<QWidget> owner;
        bool hadOwner = false;
        QString title;
        QString text;
        MessageIcon icon = MessageIcon::None;
        MessageButtons buttons = MessageButtons::Ok;
    };
    std::vector<Shown> shown;
    MessageAnswer answer = MessageAnswer::No;
    // runs while the "modal" box is up, as timer ticks may
    std::function<void()> whileOpen;

    MessageAnswer show(QWidget* owner, const QString& title, const QString& text, MessageIcon icon,
                       MessageButtons buttons) override;
};

// Records the programs asked for, both kinds in order; a run finishes only when the
// test calls its `finished`.
class RecordingProcessRunner final : public ProcessRunner {
public:
    struct Run {
        QString program;
        QStringList arguments;
        Finished finished;  // empty for a detached start
    };
    std::vector<Run> runs;
    bool detachedStarts = true;

    void run(const QString& program, const QStringList& arguments, Finished finished) override;
    bool startDetached(const QString& program, const QStringList& arguments) override;
};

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
    std::vector<PowerAction> actions() const;

private:
    void record(PowerAction action, Done done);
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

}  // namespace wavelon::testing
