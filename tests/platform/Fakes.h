#pragma once

#include "platform/files/Volume.h"
#include "platform/system/MessageBox.h"
#include "platform/system/ProcessRunner.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

namespace wavelon::test {

// Records every box instead of showing it and answers with a chosen button.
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

    MessageAnswer show(QWidget* owner, const QString& title, const QString& text, MessageIcon icon,
                       MessageButtons buttons) override {
        shown.push_back({owner, owner != nullptr, title, text, icon, buttons});
        if (onShow) onShow();
        return answer;
    }

    std::vector<Shown> shown;
    MessageAnswer answer = MessageAnswer::Ok;
    std::function<void()> onShow;  // runs while the "modal" box is up
};

// Records the programs asked for; runs finish only when the test says so.
class FakeProcessRunner final : public ProcessRunner {
public:
    struct Run {
        QString program;
        QStringList arguments;
        Finished finished;
    };

    void run(const QString& program, const QStringList& arguments, Finished finished) override {
        runs.push_back({program, arguments, std::move(finished)});
    }

    bool startDetached(const QString& program, const QStringList& arguments) override {
        detached.push_back({program, arguments, {}});
        return detachedStarts;
    }

    void finishLast(const ProcessOutcome& outcome) { runs.back().finished(outcome); }

    std::vector<Run> runs;
    std::vector<Run> detached;
    bool detachedStarts = true;
};

// A volume list the test edits.
class FakeVolumeSource final : public VolumeSource {
public:
    std::vector<Volume> volumes() const override { return list; }

    std::vector<Volume> list;
};

}  // namespace wavelon::test
