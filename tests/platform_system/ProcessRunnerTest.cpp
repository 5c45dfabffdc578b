/*
 * Runs real programs through QtProcessRunner to check what it reports, how arguments are passed
 * and what happens when it is destroyed early. Outcomes arrive through the event loop, so runToEnd
 * keeps the loop turning until the first report, then a little longer to catch a second one. The
 * programs are small shell commands and paths that do not exist.
 */
#include "platform/system/QtProcessRunner.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace wavelon {
namespace {

using Status = ProcessOutcome::Status;

// Runs one program to its end through the runner and returns how it ended, and how
// many times the runner reported it.
std::pair<std::optional<ProcessOutcome>, int> runToEnd(const QString& program,
                                                       const QStringList& arguments) {
    QtProcessRunner runner;
    std::optional<ProcessOutcome> outcome;
    int reports = 0;
    runner.run(program, arguments, [&](const ProcessOutcome& o) {
        outcome = o;
        ++reports;
    });
    (void)QTest::qWaitFor([&] { return outcome.has_value(); }, 10000);
    QTest::qWait(50);  // a second report would come now
    return {outcome, reports};
}

TEST(QtProcessRunner, ReportsHowTheProgramEndedExactlyOnce) {
    struct Case {
        const char* name;
        QString program;
        QStringList arguments;
        ProcessOutcome expected;
    };
    // In the signal case the shell replaces $$ with its own process id and so kills itself, which
    // ends it without an exit status.
    const Case cases[] = {
        {"exit status",
         QStringLiteral("/bin/sh"),
         {QStringLiteral("-c"), QStringLiteral("exit 3")},
         {Status::Exited, 3}},
        {"success",
         QStringLiteral("/bin/sh"),
         {QStringLiteral("-c"), QStringLiteral("exit 0")},
         {Status::Exited, 0}},
        {"signal",
         QStringLiteral("/bin/sh"),
         {QStringLiteral("-c"), QStringLiteral("kill -KILL $$")},
         {Status::Crashed, 9}},
        {"missing", QStringLiteral("/nonexistent/wavelon-opener"), {}, {Status::FailedToStart, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [outcome, reports] = runToEnd(c.program, c.arguments);
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(outcome->status, c.expected.status);
        // The code is compared for programs that exited or never started; for a crash the status
        // alone decides, so the 9 in the table is not checked.
        if (c.expected.status != Status::Crashed) {
            EXPECT_EQ(outcome->exitCode, c.expected.exitCode);
        }
        EXPECT_EQ(reports, 1);
    }
}

TEST(QtProcessRunner, ArgumentsReachTheProgramUntouchedByAnyShell) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString out = dir.filePath(QStringLiteral("argument"));
    // Qt puts the folder's path in place of %1, so a shell that evaluated the text would create
    // the file "pwned" inside it.
    const QString tricky =
        QStringLiteral("a b \"c\" '$(touch %1/pwned)'; `x` 노래").arg(dir.path());
    // After -c and its script, sh takes the next argument as $0, so the tricky text becomes $1 and
    // the output path $2. The script's quoted "$1" expands without being parsed again.
    const auto [outcome, reports] =
        runToEnd(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"), QStringLiteral("printf %s \"$1\" > \"$2\""),
                  QStringLiteral("sh"), tricky, out});
    ASSERT_TRUE(outcome.has_value());
    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // printf %s adds no newline, so the file must equal the argument exactly.
    EXPECT_EQ(QString::fromUtf8(written.readAll()), tricky);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("pwned"))));
}

TEST(QtProcessRunner, StartDetachedTellsWhetherTheProgramStarted) {
    QtProcessRunner runner;
    // The answer is the return value itself, so this needs no event loop.
    EXPECT_TRUE(runner.startDetached(QStringLiteral("/bin/true"), {}));
    EXPECT_FALSE(runner.startDetached(QStringLiteral("/nonexistent/wavelon-mixer"), {}));
}

TEST(QtProcessRunner, DestroyedWhileAProgramRuns_DropsTheOutcomeQuietly) {
    bool reported = false;
    {
        QtProcessRunner runner;
        // The runner is destroyed at the end of this block, while sleep still has most of its 0.2
        // seconds to go. The 400 ms wait after it runs past that end, so a late report would show
        // up.
        runner.run(QStringLiteral("/bin/sleep"), {QStringLiteral("0.2")},
                   [&](const ProcessOutcome&) { reported = true; });
    }
    QTest::qWait(400);
    EXPECT_FALSE(reported);
}

}  // namespace
}  // namespace wavelon
