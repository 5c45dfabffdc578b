#include "uninstall/program/ProgramStarter.h"
#include "uninstall/program/UninstallDialogs.h"
#include "uninstall/program/frmUn.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace wavelon {
namespace {

using Outcome = frmUn::LoadOutcome;

// Gives the answer fixed at construction and keeps count, so no test waits for a click and a
// repeated question is noticed.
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

// Keeps each request and starts no process. Set `succeeds` to false before Form_Load() to play a
// failed start.
struct RecordingStarter : ProgramStarter {
    struct Start {
        QString program;
        QStringList arguments;
    };
    bool startDetached(const QString& program, const QStringList& arguments) override {
        starts.push_back({program, arguments});
        return succeeds;
    }

    bool succeeds = true;
    std::vector<Start> starts;
};

// Looks at all top-level widgets of the application, so a stray dialog is caught as well as the
// form.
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
    // Blanks, quotes and shell characters must arrive unescaped, because program and arguments
    // travel as separate strings. The root folder plus "/st6unst" gives "//st6unst", which Linux
    // resolves like "/st6unst".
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

        // Stops the test on a wrong count, since the lines below index the first start.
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

    // Comparing the whole list also proves that the failure was reported exactly once, with the
    // full path.
    EXPECT_EQ(dialogs.notStarted, QStringList(QStringLiteral("/opt/Wavelon/st6unst")));
    EXPECT_FALSE(anyWindowVisible());
}

TEST(frmUn, Shown_NoticeWithItsLabelsStaysUntilClosed) {
    ScriptedDialogs dialogs(true);
    RecordingStarter starter;
    frmUn form(dialogs, starter, QStringLiteral("/opt/Wavelon"));
    ASSERT_EQ(form.Form_Load(), Outcome::Started);
    form.show();
    // The window system shows a window with some delay, so the checks wait until it is on screen.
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
        // Each label is exactly as large as its text needs in the current font, so nothing is cut
        // off.
        EXPECT_EQ(label->size(), label->sizeHint());
        EXPECT_TRUE(label->isVisible());
    }

    // Keeps processing events for 300 ms, long enough for a short timer that closed the notice by
    // itself to be noticed.
    QTest::qWait(300);
    EXPECT_TRUE(form.isVisible());

    // closing the notice ends the program's event loop; 99 if nothing ends it
    QTimer::singleShot(0, &form, [&form] { form.close(); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    // Qt leaves the loop with 0 once the last visible window closes. exec() blocks, so both timers
    // have to be set before it.
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace wavelon
