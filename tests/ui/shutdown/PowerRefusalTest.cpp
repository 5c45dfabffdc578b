/*
 * Checks what the user sees when a power request is turned down. `CmdOK` or the timer in the Down
 * window issues the request through a recording power service, which keeps it pending until the
 * test calls `done` with an outcome. Until then the windows hidden for the request can be
 * observed; afterwards they must be back and a box must give the reason. The last test passes the
 * request on to a real LogindPowerService whose bus connection cannot be made.
 */
#include "tests/ui/shutdown/ToolFixture.h"

#include "platform/system/LogindPowerService.h"
#include "ui/shutdown/Down.h"
#include "ui/shutdown/PowerRefusalMessage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDBusConnection>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace wavelon::testing::tool_windows {
namespace {

class PowerRefusalTest : public ToolFixture {
protected:
    Down& down() { return windows.get<Down>(); }

    // Looks at the last box, since the question asked before the request may be recorded ahead of
    // it.
    void expectRefusalBox(const QString& text) {
        ASSERT_FALSE(messages.shown.empty());
        const RecordingMessageBox::Shown& box = messages.shown.back();
        EXPECT_EQ(box.title, "Wavelon(6.1.2)");
        EXPECT_EQ(box.icon, MessageIcon::Critical);
        EXPECT_EQ(box.buttons, MessageButtons::Ok);
        EXPECT_EQ(box.text, text);
    }
};

// Refused after the question: the list windows hidden for it come back and a box says why.
TEST_F(PowerRefusalTest, RefusedRequestBringsTheListWindowsBackAndSaysWhy) {
    // The first line of each text follows the action and the second the refusal. Logging off is
    // the one action here that leaves the list windows visible while the request is pending.
    const struct {
        QPushButton* Down::*option;
        PowerAction action;
        PowerRefusal refusal;
        const char* text;
        bool listsHidden;
    } cases[] = {
        {&Down::OptDown, PowerAction::PowerOff, PowerRefusal::NotPermitted,
         "컴퓨터를 종료하지 못했습니다.\n이 작업을 할 권한이 없습니다.", true},
        {&Down::OptReboot, PowerAction::Reboot, PowerRefusal::Refused,
         "컴퓨터를 재시작하지 못했습니다.\n시스템이 요청을 거절했습니다.", true},
        {&Down::OptLog, PowerAction::LogOff, PowerRefusal::NoService,
         "로그오프하지 못했습니다.\n전원을 관리하는 서비스가 없습니다.", false},
        {&Down::OptDown, PowerAction::PowerOff, PowerRefusal::NoBus,
         "컴퓨터를 종료하지 못했습니다.\n시스템 서비스에 연결할 수 없습니다.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Emptied for each case, so that `requests[0]` and the last box belong to this case.
        power.requests.clear();
        messages.shown.clear();
        showListWindows();
        (down().*c.option)->setChecked(true);
        down().CmdOK->click();
        ASSERT_EQ(power.actions(), std::vector<PowerAction>{c.action});
        // Read while the request is still unanswered, the only time the hidden state shows.
        EXPECT_EQ(shown(WindowId::frmlist), !c.listsHidden);

        power.requests[0].done({false, QStringLiteral("org.example.Refused"), c.refusal});
        EXPECT_TRUE(shown(WindowId::frmlist));
        EXPECT_TRUE(shown(WindowId::frmlist2));
        EXPECT_TRUE(shown(WindowId::FrmReal));
        expectRefusalBox(QString::fromUtf8(c.text));
    }
}

TEST_F(PowerRefusalTest, WindowsHiddenBeforeTheRequestStayHiddenAndAcceptedSaysNothing) {
    window(WindowId::frmlist2).show();  // frmlist was never shown
    down().CmdOK->click();
    power.requests[0].done({false, {}, PowerRefusal::Refused});
    EXPECT_TRUE(shown(WindowId::frmlist2));
    EXPECT_FALSE(shown(WindowId::frmlist));

    messages.shown.clear();
    down().CmdOK->click();
    // The list of requests is not cleared in this test, so the second one is at index 1.
    power.requests[1].done({true, {}});
    EXPECT_EQ(messages.shown.size(), 1u) << "only the question";
}

TEST_F(PowerRefusalTest, RefusedTimedShutdownShowsTheSameBoxOnceTheWindowsAreBack) {
    down().TxtH->setText(QStringLiteral("07"));
    down().TxtM->setText(QStringLiteral("30"));
    down().CboAM->setEditText(QStringLiteral("PM"));
    down().ChkDown->setChecked(true);
    // 07:30 PM in the fields is 19:30 on the fake clock. The timer handler is then called by hand,
    // so nothing has to wait.
    clock.time = QTime(19, 30, 0);
    down().Timer1_Timer();
    ASSERT_EQ(power.requests.size(), 1u);
    // Checked from the hook because, once `done` has returned, nothing tells whether the window
    // came back before or after the box.
    messages.whileOpen = [this] { EXPECT_TRUE(shown(WindowId::FrmReal)); };
    power.requests[0].done({false, {}, PowerRefusal::NotPermitted});
    expectRefusalBox(powerRefusalMessage(PowerAction::PowerOff, PowerRefusal::NotPermitted));
}

// With no system bus the service's own outcome reaches the box.
TEST_F(PowerRefusalTest, NoSystemBusIsSaidInPlainWords) {
    const QString name = QStringLiteral("refusal-nowhere");
    QDBusConnection nowhere =
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), name);
    {
        // Scoped so that the service is gone before its connection is closed by name below.
        LogindPowerService unreachable(nowhere, nowhere, 1);
        power.passTo = &unreachable;
        showListWindows();
        down().CmdOK->click();
        // Two boxes are awaited, the question and then the refusal; waiting keeps the event loop
        // running for a late answer.
        EXPECT_TRUE(QTest::qWaitFor([this] { return messages.shown.size() == 2; }, 5000));
        expectRefusalBox(QString::fromUtf8(
            "컴퓨터를 종료하지 못했습니다.\n시스템 서비스에 연결할 수 없습니다."));
        EXPECT_TRUE(shown(WindowId::frmlist));
        // Points to a local object, so it is reset before that object goes out of scope.
        power.passTo = nullptr;
    }
    QDBusConnection::disconnectFromBus(name);
}

}  // namespace
}  // namespace wavelon::testing::tool_windows
