/*
 * Drives the removal window without real dialogs or a real process. ScriptedDialogs gives the
 * user's answer, and RecordingStarter notes what would be started and holds the callback until the
 * test calls end(). The order follows the program's: Form_Load() asks and starts the tool, the
 * caller shows the form, the tool's end changes the notice, and closing it ends the event loop.
 * Tests that call exec() set a timer with exit code 99, so a loop that nothing ends fails instead
 * of hanging.
 */
#include "uninstall/program/ToolRunner.h"
#include "uninstall/program/UninstallDialogs.h"
#include "uninstall/program/frmUn.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace wavelon {
namespace {

using Outcome = frmUn::LoadOutcome;

// Answers at once with a fixed yes or no and counts the questions, so no modal dialog can block a
// test.
struct ScriptedDialogs : UninstallDialogs {
    explicit ScriptedDialogs(bool yes) : answerYes(yes) {}
    bool confirmRemoval() override {
        ++questions;
        return answerYes;
    }
    void reportToolNotStarted(const QString& program) override { notStarted.push_back(program); }

    bool answerYes;
    int questions = 0;
    QStringList notStarted;
};

// Starts no process. A started tool "runs" for as long as its callback is held here, so the test
// alone decides when it ends and how.
struct RecordingStarter : ToolRunner {
    struct Start {
        QString program;
        QStringList arguments;
    };
    // The call is noted even when it is set to fail, and the callback is kept for end().
    bool start(const QString& program, const QStringList& arguments, WhenEnded ended) override {
        starts.push_back({program, arguments});
        whenEnded = std::move(ended);
        return succeeds;
    }
    bool running() const override { return whenEnded != nullptr; }
    void end(const Ending& ending) {
        // Empties the member before the call, so running() is already false while the form handles
        // the ending. This needs a start() before it, and one start allows one end.
        const WhenEnded ended = std::exchange(whenEnded, nullptr);
        ended(ending);
    }

    // Has to be set before Form_Load(), which calls start().
    bool succeeds = true;
    std::vector<Start> starts;
    WhenEnded whenEnded;
};

// A missing label gives empty text, so the comparison fails with a message instead of crashing on
// a null pointer.
QString labelText(const frmUn& form, const char* name) {
    const auto* label = form.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QString();
}

const QPlainTextEdit* reportBox(const frmUn& form) {
    return form.findChild<QPlainTextEdit*>(QStringLiteral("txtReport"));
}

// Looks at all top-level windows, not just the form, so a stray message box would be noticed too.
bool anyWindowVisible() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible()) return true;
    return false;
}

TEST(frmUn, AnswerNo_NoWindowAndNothingStarted) {
    ScriptedDialogs dialogs(false);
    RecordingStarter starter;
    frmUn form(dialogs, starter, QStringLiteral("/opt/Wavelon"));

    EXPECT_EQ(form.Form_Load(), Outcome::Declined);

    EXPECT_EQ(dialogs.questions, 1);
    EXPECT_TRUE(starter.starts.empty());
    EXPECT_FALSE(anyWindowVisible());
}

TEST(frmUn, AnswerYes_StartsToolBesideProgramOnLogBesideProgram) {
    struct Case {
        const char* folder;
        const char* program;
        const char* log;
    };
    // The folder is joined as plain text and passed on as a program and a list of arguments, with
    // no shell between. Quotes, blanks, $( ) and backticks must therefore arrive as they are,
    // without escaping. For "/" the join gives "//st6unst", which Linux resolves like "/st6unst".
    const Case cases[] = {
        {"/opt/Wavelon", "/opt/Wavelon/st6unst", "/opt/Wavelon/st6unst.log"},
        {"/home/me/My \"Music\" Player", "/home/me/My \"Music\" Player/st6unst",
         "/home/me/My \"Music\" Player/st6unst.log"},
        {"/home/사용자/음악 재생기", "/home/사용자/음악 재생기/st6unst",
         "/home/사용자/음악 재생기/st6unst.log"},
        {"/tmp/a'b;$(touch x) `y` & z", "/tmp/a'b;$(touch x) `y` & z/st6unst",
         "/tmp/a'b;$(touch x) `y` & z/st6unst.log"},
        {"/", "//st6unst", "//st6unst.log"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        ScriptedDialogs dialogs(true);
        RecordingStarter starter;
        frmUn form(dialogs, starter, QString::fromUtf8(c.folder));

        EXPECT_EQ(form.Form_Load(), Outcome::Started);

        // Fatal, because the next lines read starts[0].
        ASSERT_EQ(starter.starts.size(), 1u);
        EXPECT_EQ(starter.starts[0].program, QString::fromUtf8(c.program));
        EXPECT_EQ(starter.starts[0].arguments,
                  QStringList({QStringLiteral("-n"), QString::fromUtf8(c.log)}));
        EXPECT_TRUE(dialogs.notStarted.isEmpty());
        EXPECT_FALSE(form.isVisible());  // showing is the caller's step after the load
    }
}

TEST(frmUn, ToolCannotStart_UserToldAndWindowNotShown) {
    ScriptedDialogs dialogs(true);
    RecordingStarter starter;
    starter.succeeds = false;
    frmUn form(dialogs, starter, QStringLiteral("/opt/Wavelon"));

    EXPECT_EQ(form.Form_Load(), Outcome::ToolNotStarted);

    // The user is told the full path of the program that did not start.
    EXPECT_EQ(dialogs.notStarted, QStringList(QStringLiteral("/opt/Wavelon/st6unst")));
    EXPECT_FALSE(anyWindowVisible());
}

TEST(frmUn, Shown_NoticeWithItsLabelsStaysUntilClosed) {
    ScriptedDialogs dialogs(true);
    RecordingStarter starter;
    frmUn form(dialogs, starter, QStringLiteral("/opt/Wavelon"));
    ASSERT_EQ(form.Form_Load(), Outcome::Started);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    EXPECT_EQ(form.objectName(), QStringLiteral("frmUn"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Wavelon 제거"));
    EXPECT_EQ(form.size(), QSize(268, 95));
    // Equal limits mean that the user cannot resize the window.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));  // the player's windows are

    struct Expected {
        const char* name;
        const char* text;
        QPoint place;
    };
    const Expected labels[] = {
        {"Label1", "Wavelon 을 제거하는 중입니다....", {24, 24}},
        {"Label2", "잠시만 기다려 주십시오.......!", {24, 56}},
    };
    for (const Expected& e : labels) {
        SCOPED_TRACE(e.name);
        auto* label = form.findChild<QLabel*>(QString::fromLatin1(e.name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(e.text));
        EXPECT_EQ(label->pos(), e.place);
        // The label is exactly as large as its text needs, so nothing is cut off.
        EXPECT_EQ(label->size(), label->sizeHint());
        EXPECT_TRUE(label->isVisible());
    }

    EXPECT_FALSE(reportBox(form)->isVisible());

    starter.end({true, QString()});
    // Gives the event loop time to run anything that would close the window by itself; the notice
    // has to outlast the tool's success.
    QTest::qWait(300);
    EXPECT_TRUE(form.isVisible());

    // closing the notice ends the program's event loop; 99 if nothing ends it
    QTimer::singleShot(0, &form, [&form] { form.close(); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(form.isVisible());
}

TEST(frmUn, ToolEnded_NoticeSaysHowAndWaitsToBeClosed) {
    struct Case {
        const char* name;
        ToolRunner::Ending ending;
        const char* label1;
        const char* label2;
        const char* report;  // nullptr: no report shown
    };
    // A report appears only after a failure. If the tool failed without any output, the form puts
    // in a sentence of its own, so the box is never shown empty.
    const Case cases[] = {
        {"done",
         {true, QString()},
         "Wavelon 을 제거했습니다....",
         "이 창을 닫아 주십시오.......!",
         nullptr},
        {"failed",
         {false,
          QStringLiteral(
              "다음 항목을 제거하지 못했습니다:\n  /opt/음악/bin/wavelon (Permission denied)")},
         "Wavelon 을 모두 제거하지 못했습니다....",
         "남은 항목은 아래와 같습니다.......!",
         "다음 항목을 제거하지 못했습니다:\n  /opt/음악/bin/wavelon (Permission denied)"},
        {"ended without a word",
         {false, QString()},
         "Wavelon 을 모두 제거하지 못했습니다....",
         "남은 항목은 아래와 같습니다.......!",
         "제거 도구가 도중에 끝났습니다."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogs dialogs(true);
        RecordingStarter starter;
        frmUn form(dialogs, starter, QStringLiteral("/opt/음악"));
        ASSERT_EQ(form.Form_Load(), Outcome::Started);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

        starter.end(c.ending);

        EXPECT_EQ(labelText(form, "Label1"), QString::fromUtf8(c.label1));
        EXPECT_EQ(labelText(form, "Label2"), QString::fromUtf8(c.label2));
        for (const char* name : {"Label1", "Label2"}) {
            const auto* label = form.findChild<QLabel*>(QString::fromLatin1(name));
            // The new texts differ in length from the first ones, so the labels must be resized
            // and still fit inside the form.
            EXPECT_EQ(label->size(), label->sizeHint()) << name;
            EXPECT_TRUE(form.rect().contains(label->geometry())) << name;
        }
        const QPlainTextEdit* report = reportBox(form);
        ASSERT_NE(report, nullptr);
        EXPECT_EQ(report->isVisible(), c.report != nullptr);
        if (c.report) {
            EXPECT_EQ(report->toPlainText(), QString::fromUtf8(c.report));
            EXPECT_TRUE(report->isReadOnly());
            EXPECT_TRUE(form.rect().contains(report->geometry()));
        }
        EXPECT_TRUE(form.isVisible());
        // The tool has ended by now, so closing has nothing left to wait for.
        form.close();
        EXPECT_FALSE(form.isVisible());
    }
}

// Closing the notice must not end the program while the tool runs: that would take the
// tool down with it halfway. The window goes; the program ends once the tool has.
TEST(frmUn, ClosedWhileToolRuns_HidesAndEndsWhenToolEnds) {
    ScriptedDialogs dialogs(true);
    RecordingStarter starter;
    frmUn form(dialogs, starter, QStringLiteral("/opt/Wavelon"));
    ASSERT_EQ(form.Form_Load(), Outcome::Started);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    // Runs once exec() has started. The tool still counts as running when the form closes, and its
    // end comes 200 ms later: had closing ended the loop, exec() would return before end() and
    // running() would still be true below.
    QTimer::singleShot(0, &form, [&form, &starter] {
        form.close();
        EXPECT_FALSE(form.isVisible());
        QTimer::singleShot(200, &form, [&starter] { starter.end({true, QString()}); });
    });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(starter.running());  // the loop ended only once the tool had
}

}  // namespace
}  // namespace wavelon
