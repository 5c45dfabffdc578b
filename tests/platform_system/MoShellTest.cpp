/*
 * Checks how MoShell hands a target to the opener and turns its end into a message, and how
 * PavucontrolMixer starts its program. Nothing is really run or shown: the recording runner keeps
 * each run with its finished callback, and the recording message box keeps each message. A test
 * calls ShellOpen(), looks at runs[0] and then calls finished() itself to play the opener's end.
 */
#include "platform/system/MessageBox.h"
#include "platform/system/MoShell.h"
#include "platform/system/PavucontrolMixer.h"
#include "platform/system/ProcessRunner.h"
#include "tests/support/SystemDoubles.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace wavelon {
namespace {

using testing::RecordingMessageBox;
using testing::RecordingProcessRunner;

using Status = ProcessOutcome::Status;

TEST(MoShell, EachOutcomeOfTheOpener_ShowsItsMessageOrNothing) {
    struct Case {
        ProcessOutcome outcome;
        const char* message;  // null: nothing shown
    };
    // The status counts before the exit code: a crash with code 0 still gives a message, while a
    // normal exit with 0 gives none. Codes 1 to 4 have messages; 5 and 255 stand for the codes
    // that pass silently.
    const Case cases[] = {
        {{Status::Exited, 2}, "파일 에러!!"},
        {{Status::Exited, 3}, "연결 에러!!"},
        {{Status::FailedToStart, -1}, "연결 에러!!"},
        {{Status::Crashed, 0}, "연결 에러!!"},
        {{Status::Exited, 1}, "형식 에러!!"},
        {{Status::Exited, 4}, "일반 에러!!"},
        {{Status::Exited, 0}, nullptr},
        {{Status::Exited, 5}, nullptr},
        {{Status::Exited, 255}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome.exitCode);
        RecordingProcessRunner runner;
        RecordingMessageBox messages;
        MoShell shell(runner, messages);
        QWidget owner;
        shell.ShellOpen(&owner, QStringLiteral("https://example.org/"));
        ASSERT_EQ(runner.runs.size(), 1u);
        // ShellOpen() does not wait for the opener, so a message can come only once finished() is
        // called.
        EXPECT_TRUE(messages.shown.empty());
        runner.runs[0].finished(c.outcome);
        if (c.message == nullptr) {
            EXPECT_TRUE(messages.shown.empty());
            continue;
        }
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(messages.shown[0].title, QStringLiteral("Wavelon(6.1.2)"));
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Critical);
        EXPECT_EQ(messages.shown[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(messages.shown[0].owner, &owner);
    }
}

TEST(MoShell, Target_IsTheOpenersOnlyArgumentAndNeverAnOption) {
    struct Case {
        const char* target;
        const char* argument;
    };
    // Spaces, quotes and $(z) stay as they are within a single list element. A leading dash gets
    // "./" in front, so that xdg-open takes "--help" for a path and not for an option. An empty
    // target is still passed, as one empty argument.
    const Case cases[] = {
        {"https://example.org/a b?q=\"x\"&y=$(z)", "https://example.org/a b?q=\"x\"&y=$(z)"},
        {"/home/사용자/노래 목록.wvl", "/home/사용자/노래 목록.wvl"},
        {"--help", "./--help"},
        {"", ""},
    };
    for (const Case& c : cases) {
        RecordingProcessRunner runner;
        RecordingMessageBox messages;
        MoShell shell(runner, messages);
        shell.ShellOpen(nullptr, QString::fromUtf8(c.target));
        ASSERT_EQ(runner.runs.size(), 1u);
        EXPECT_EQ(runner.runs[0].program, QStringLiteral("xdg-open"));
        EXPECT_EQ(runner.runs[0].arguments, QStringList{QString::fromUtf8(c.argument)});
    }
}

TEST(MoShell, OwnerClosedBeforeTheOpenerEnds_MessageShownWithoutOwner) {
    RecordingProcessRunner runner;
    RecordingMessageBox messages;
    MoShell shell(runner, messages);
    auto owner = std::make_unique<QWidget>();
    shell.ShellOpen(owner.get(), QStringLiteral("/no/such/file"));
    // The widget is deleted while the run is pending, so the callback must notice that and not use
    // the pointer it was given.
    owner.reset();
    runner.runs[0].finished({Status::Exited, 2});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_FALSE(messages.shown[0].hadOwner);
}

TEST(PavucontrolMixer, StartsTheVolumeControlDetachedAndIgnoresFailure) {
    // open() reports nothing back, so the same single request is expected whether or not the start
    // succeeds.
    for (bool starts : {true, false}) {
        RecordingProcessRunner runner;
        runner.detachedStarts = starts;
        PavucontrolMixer mixer(runner);
        mixer.open();
        ASSERT_EQ(runner.runs.size(), 1u);
        EXPECT_EQ(runner.runs[0].program, QStringLiteral("pavucontrol"));
        EXPECT_TRUE(runner.runs[0].arguments.isEmpty());
    }
}

}  // namespace
}  // namespace wavelon
