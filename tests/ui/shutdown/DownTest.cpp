/*
 * Tests the shutdown window: its clock boxes and spins, the immediate path through the OK button,
 * and the timed path through Timer1_Timer(). The fixture supplies a settable clock, recorded
 * messages and power requests, and an engine and sequencer to inspect. The immediate path asks
 * before a shutdown or restart, while the timed path hides the windows, stops playback, shows a
 * notice and asks the power service without a question. Its outcome arrives later through the
 * request's done callback, which decides whether the windows come back.
 */
#include "tests/ui/shutdown/ToolFixture.h"

#include "platform/controls/ImageControl.h"
#include "platform/system/LogindPowerService.h"
#include "ui/shutdown/Down.h"
#include "ui/shutdown/ShutdownTexts.h"
#include "ui/shutdown/TmrDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDBusConnection>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace wavelon::testing::tool_windows {
namespace {

using namespace shutdown_texts;

// Adds access to the shutdown window and a way to fill in a reservation. down() goes through the
// window registry, so the window is created on first use and again after an unload.
class DownTest : public ToolFixture {
protected:
    Down& down() { return windows.get<Down>(); }

    // Texts are set as typed, without padding or checking, so that tests can enter forms that must
    // not match. The tick goes on last, when all three boxes are filled.
    void reserve(const char* hour, const char* minute, const char* dayHalf) {
        down().TxtH->setText(QString::fromLatin1(hour));
        down().TxtM->setText(QString::fromLatin1(minute));
        down().CboAM->setEditText(QString::fromLatin1(dayHalf));
        down().ChkDown->setChecked(true);
    }
};

TEST_F(DownTest, LoadStep_FillsBoxesFromClockOnTwelveHourClock) {
    struct Case {
        QTime now;
        const char* hour;
        const char* minute;
        const char* dayHalf;
    };
    const Case cases[] = {
        {{0, 5}, "12", "05", "AM"},
        {{11, 59}, "11", "59", "AM"},
        {{12, 0}, "12", "00", "PM"},
        {{19, 7}, "07", "07", "PM"},
    };
    for (const Case& c : cases) {
        clock.time = c.now;
        // The boxes are filled from the clock when the window loads. Unloading makes the next
        // down() load it anew; otherwise the boxes would keep the time of an earlier case.
        windows.unload(WindowId::Down);
        SCOPED_TRACE(c.now.toString().toStdString());
        // Hours map to a twelve-hour clock with two digits: 0:05 gives 12, 05, AM and 19:07 gives
        // 07, 07, PM.
        EXPECT_EQ(down().TxtH->text(), QString::fromLatin1(c.hour));
        EXPECT_EQ(down().TxtM->text(), QString::fromLatin1(c.minute));
        EXPECT_EQ(down().CboAM->currentText(), QString::fromLatin1(c.dayHalf));
        EXPECT_EQ(down().VSH->value(), 2);
        EXPECT_EQ(down().VSM->value(), 2);
    }
}

TEST_F(DownTest, FirstOpening_ShutDownSelectedTimerRunningNothingReserved) {
    EXPECT_TRUE(down().OptDown->isChecked());
    EXPECT_FALSE(down().OptReboot->isChecked());
    EXPECT_FALSE(down().OptLog->isChecked());
    EXPECT_FALSE(down().ChkDown->isChecked());
    EXPECT_TRUE(down().Timer1->isActive());
    EXPECT_EQ(down().Timer1->interval(), 500);
    EXPECT_TRUE(down().CmdOK->isDefault());
    EXPECT_EQ(down().windowTitle(), QString::fromUtf8(kDownCaption));
}

TEST_F(DownTest, TabOrder_FollowsTheDesign) {
    QStringList order;
    QWidget* widget = down().OptDown;
    // Follows the focus chain until ten names are found or the walk is back at its start, so a
    // shorter chain ends the loop as well.
    while (order.size() < 10) {
        // the combo box's editor stands for the combo box
        QWidget* named = widget->parentWidget() == down().CboAM ? down().CboAM : widget;
        // The combo box and its editor report the same name one after the other; comparing with
        // the last name keeps one of them.
        if ((widget->focusPolicy() & Qt::TabFocus) &&
            (order.isEmpty() || order.last() != named->objectName()))
            order << named->objectName();
        widget = widget->nextInFocusChain();
        if (widget == down().OptDown) break;
    }
    EXPECT_EQ(order, (QStringList{"OptDown", "OptReboot", "OptLog", "CmdOK", "VSM", "VSH", "CboAM",
                                  "TxtH", "TxtM", "ChkDown"}));
}

TEST_F(DownTest, Spins_StepWrapOnlyAtTheirBoundsAndRestAtTwo) {
    struct Case {
        bool hour;
        const char* before;
        QAbstractSlider::SliderAction action;
        const char* after;
    };
    // A vertical scroll bar's value grows downwards, so its upper arrow is the subtracting step,
    // although here it raises the number in the box.
    constexpr auto up = QAbstractSlider::SliderSingleStepSub;
    // The underscore keeps this constant from hiding the fixture's down(), which the loop below
    // calls.
    constexpr auto down_ = QAbstractSlider::SliderSingleStepAdd;
    constexpr auto trackAbove = QAbstractSlider::SliderPageStepSub;
    // Only the exact bound wraps: 12 goes to 01 and 59 to 00, while 15 and 75, already past it,
    // simply count on to 16 and 76. Results get two digits, as 7 becomes 08, and a click in the
    // track counts as one step.
    const Case cases[] = {
        {true, "12", up, "01"},
        {true, "01", down_, "12"},
        {true, "7", up, "08"},
        {true, "15", up, "16"},
        {true, "09", trackAbove, "10"},
        {false, "59", up, "00"},
        {false, "00", down_, "59"},
        {false, "75", up, "76"},
        {false, "5", down_, "04"},
        // no whole number in the box: left as typed
        {true, "ab", up, "ab"},
        {false, "", down_, ""},
        {true, "99999", up, "99999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hour ? "hour " : "minute ") + c.before);
        QLineEdit* box = c.hour ? down().TxtH : down().TxtM;
        QScrollBar* spin = c.hour ? down().VSH : down().VSM;
        box->setText(QString::fromLatin1(c.before));
        spin->triggerAction(c.action);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.after));
        // The bar returns to 2 after each step, even when the text was left alone, so there is
        // room to move either way next time.
        EXPECT_EQ(spin->value(), 2);
    }
}

TEST_F(DownTest, Spins_StepWithTheArrowKeysToo) {
    down().TxtH->setText(QStringLiteral("12"));
    // The keys go through the same step as the arrows, wrapping included: 12 up to 01, and 00 down
    // to 59.
    QTest::keyClick(down().VSH, Qt::Key_Up);
    EXPECT_EQ(down().TxtH->text(), QStringLiteral("01"));
    down().TxtM->setText(QStringLiteral("00"));
    QTest::keyClick(down().VSM, Qt::Key_Down);
    EXPECT_EQ(down().TxtM->text(), QStringLiteral("59"));
}

TEST_F(DownTest, CarryOut_AsksEachOptionsQuestionAndRequestsOnYes) {
    // The option is a pointer to a member, so one loop can press a different button of whichever
    // window instance is current.
    struct Case {
        QPushButton* Down::*option;
        const char* question;
        const char* title;
        PowerAction action;
    };
    const Case cases[] = {
        {&Down::OptDown, kShutdownQuestion, kShutdownTitle, PowerAction::PowerOff},
        {&Down::OptReboot, kRebootQuestion, kRebootTitle, PowerAction::Reboot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Both records are cleared and the lists shown again, because the round before filled the
        // records and hid the lists.
        messages.shown.clear();
        power.requests.clear();
        showListWindows();
        (down().*c.option)->setChecked(true);
        // Runs while the question is open, the one moment at which the order of hiding first and
        // asking second can be seen.
        messages.whileOpen = [this] {
            // the two list windows are hidden before the question
            EXPECT_FALSE(shown(WindowId::frmlist));
            EXPECT_FALSE(shown(WindowId::frmlist2));
        };
        down().CmdOK->click();
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, QString::fromUtf8(c.question));
        EXPECT_EQ(messages.shown[0].title, QString::fromUtf8(c.title));
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::None);
        EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(power.actions(), std::vector<PowerAction>{c.action});
        // the immediate path neither stops playback nor hides the main window
        EXPECT_TRUE(shown(WindowId::FrmReal));
        EXPECT_TRUE(engine.calls.empty());
    }
}

TEST_F(DownTest, CarryOut_NoLeavesListWindowsHiddenAndRequestsNothing) {
    showListWindows();
    // The lists are hidden before the question, and answering No does not bring them back.
    messages.answer = MessageAnswer::No;
    down().CmdOK->click();
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(power.requests.empty());
    EXPECT_FALSE(shown(WindowId::frmlist));
    EXPECT_FALSE(shown(WindowId::frmlist2));
    EXPECT_TRUE(shown(WindowId::FrmReal));
}

TEST_F(DownTest, CarryOut_LogOffGoesOutAtOnceWithoutQuestionOrHiding) {
    showListWindows();
    down().OptLog->setChecked(true);
    down().CmdOK->click();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(power.actions(), std::vector<PowerAction>{PowerAction::LogOff});
    EXPECT_TRUE(shown(WindowId::frmlist));
    EXPECT_TRUE(shown(WindowId::frmlist2));
}

TEST_F(DownTest, CarryOut_NothingWhenMainAndListWindowsAreAllHidden) {
    // The list windows were not shown in this test, so hiding the main window leaves none of the
    // three visible, and OK then does nothing.
    window(WindowId::FrmReal).hide();
    down().CmdOK->click();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(power.requests.empty());
}

TEST_F(DownTest, EnterOnAnOption_PressesOk) {
    QTest::keyClick(down().OptDown, Qt::Key_Return);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QString::fromUtf8(kShutdownQuestion));
}

TEST_F(DownTest, ReservedMinute_HidesStopsShowsNoticeHaltsAndPowersOffOnce) {
    showListWindows();
    // 07, 30 and pm stand for 19:30, the time the clock is set to next.
    reserve("07", "30", "pm");  // letter case does not matter
    clock.time = QTime(19, 30, 0);
    // Called directly, so the test does not depend on when the 500 ms timer fires.
    down().Timer1_Timer();

    EXPECT_FALSE(shown(WindowId::FrmReal));
    EXPECT_FALSE(shown(WindowId::frmlist));
    EXPECT_FALSE(shown(WindowId::frmlist2));
    EXPECT_EQ(engine.calls, std::vector<std::string>{"stop"});
    EXPECT_TRUE(shown(WindowId::TmrDown));
    // The sequencer is held as if an entry had started and its clip were open, with no advance
    // waiting, so the stop does not lead on to the next entry.
    EXPECT_FALSE(sequencer.advancePending());
    EXPECT_TRUE(sequencer.clipOpen());
    EXPECT_TRUE(sequencer.entryStarted());
    EXPECT_EQ(power.actions(), std::vector<PowerAction>{PowerAction::PowerOff});

    // Still the same minute. At two ticks a second about 120 checks fall into it, and they must
    // add up to one request.
    clock.time = QTime(19, 30, 30);
    down().Timer1_Timer();
    EXPECT_EQ(power.requests.size(), 1u);
}

TEST_F(DownTest, ReservationCheck_DoesNothingOutsideItsCases) {
    struct Case {
        const char* name;
        const char* hour;
        bool checked;
        QTime now;
        bool allHidden;
    };
    // The boxes are compared as text with the clock's two-digit form, so "7" does not match "07".
    // The other cases each miss one condition: the minute, the half of the day, the tick, or a
    // visible window.
    const Case cases[] = {
        {"one-digit hour never matches", "7", true, {19, 30}, false},
        {"other minute", "07", true, {19, 31}, false},
        {"morning of the same hour", "07", true, {7, 30}, false},
        {"not checked", "07", false, {19, 30}, false},
        {"all three windows already hidden", "07", true, {19, 30}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No list window is shown here, so the main window alone decides whether all three are
        // hidden.
        window(WindowId::FrmReal).setVisible(!c.allHidden);
        reserve(c.hour, "30", "PM");
        down().ChkDown->setChecked(c.checked);
        clock.time = c.now;
        down().Timer1_Timer();
        EXPECT_TRUE(power.requests.empty());
        EXPECT_TRUE(engine.calls.empty());
        // Not even the notice window may have been created.
        EXPECT_EQ(windows.existing(WindowId::TmrDown), nullptr);
    }
}

TEST_F(DownTest, ReservationWithWindowClosedByImgExit_StillFiresFromItsTimer) {
    reserve("09", "05", "AM");
    down().show();
    // The image hides the window without unloading it, so Timer1 lives on and the reservation with
    // it.
    QTest::mouseClick(down().ImgExit, Qt::LeftButton);
    ASSERT_FALSE(down().isVisible());

    clock.time = QTime(9, 5, 0);
    // the window's own 500 ms timer, not a direct call
    EXPECT_TRUE(QTest::qWaitFor([this] { return !power.requests.empty(); }, 5000));
    EXPECT_EQ(power.actions(), std::vector<PowerAction>{PowerAction::PowerOff});
}

TEST_F(DownTest, RefusedTimedShutdown_BringsWindowsBackAndDoesNotAskAgainThatMinute) {
    // One list is shown and the other left hidden, to tell restoring the earlier state apart from
    // showing everything.
    window(WindowId::frmlist2).show();
    reserve("07", "30", "PM");
    clock.time = QTime(19, 30, 0);
    down().Timer1_Timer();
    ASSERT_EQ(power.requests.size(), 1u);

    // The refusal comes after Timer1_Timer() has returned, as a service's reply would.
    power.requests[0].done({false, QStringLiteral("Access denied")});
    EXPECT_TRUE(shown(WindowId::FrmReal));
    EXPECT_TRUE(shown(WindowId::frmlist2));
    EXPECT_FALSE(shown(WindowId::frmlist));  // was hidden before: stays hidden
    EXPECT_FALSE(shown(WindowId::TmrDown));
    EXPECT_FALSE(sequencer.clipOpen()) << "nothing played: play must be able to start";
    EXPECT_FALSE(sequencer.entryStarted());

    clock.time = QTime(19, 30, 30);
    down().Timer1_Timer();
    EXPECT_EQ(power.requests.size(), 1u);

    // the reservation stays in force for the next time the minute comes round
    clock.time = QTime(19, 31, 0);
    down().Timer1_Timer();
    clock.time = QTime(19, 30, 0);
    down().Timer1_Timer();
    EXPECT_EQ(power.requests.size(), 2u);
}

TEST_F(DownTest, TimedShutdownWithNoReachableBus_BringsWindowsBack) {
    const QString name = QStringLiteral("down-nowhere");
    // Nothing listens at this path, so the connection is never established, and the service built
    // on it has to report failure by itself.
    QDBusConnection nowhere =
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), name);
    {
        LogindPowerService unreachable(nowhere, nowhere, 1);
        // Requests now go on to the real service class, so its own error path calls done.
        power.passTo = &unreachable;
        reserve("07", "30", "PM");
        clock.time = QTime(19, 30, 0);
        down().Timer1_Timer();
        // The windows are still hidden when the tick returns: the failure is delivered later by
        // the event loop, which the wait below keeps running.
        ASSERT_FALSE(shown(WindowId::FrmReal));
        EXPECT_TRUE(QTest::qWaitFor([this] { return shown(WindowId::FrmReal); }, 5000));
        EXPECT_FALSE(shown(WindowId::TmrDown));
        // Cleared while the service still exists, since the pointer would dangle once the block
        // ends.
        power.passTo = nullptr;
    }
    // Qt keeps a named connection until it is dropped by name. The service that used it is gone by
    // now.
    QDBusConnection::disconnectFromBus(name);
}

TEST_F(DownTest, AcceptedTimedShutdown_LeavesEverythingHidden) {
    reserve("07", "30", "PM");
    clock.time = QTime(19, 30, 0);
    down().Timer1_Timer();
    ASSERT_EQ(power.requests.size(), 1u);
    // An accepted request changes nothing on screen: the notice stays up and the main window stays
    // hidden.
    power.requests[0].done({true, {}});
    EXPECT_FALSE(shown(WindowId::FrmReal));
    EXPECT_TRUE(shown(WindowId::TmrDown));
}

TEST_F(DownTest, ImgExit_ShowsBorderOnlyWhilePressedWithAnyButton) {
    down().show();
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        QTest::mousePress(down().ImgExit, button);
        EXPECT_EQ(down().ImgExit->borderStyle(), 1);
        QTest::mouseRelease(down().ImgExit, button);
        EXPECT_EQ(down().ImgExit->borderStyle(), 0);
    }
}

TEST_F(DownTest, Looks_FlatOkFrameLineAboveTheTickBoxSpinsInSystemColours) {
    Down& w = down();
    w.show();
    // The window must be on screen and laid out before it is grabbed. Widget coordinates serve
    // directly as image pixels below, which holds at a device pixel ratio of 1.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QImage image = w.grab().toImage();

    EXPECT_EQ(image.pixelColor(w.CmdOK->geometry().center()), QColor(192, 64, 0));

    // right of the tick box's caption, inside the frame: only the frame's back colour
    const int x = w.Frame1->geometry().right() - 6;
    for (int y = w.ChkDown->geometry().top(); y <= w.ChkDown->geometry().bottom(); ++y)
        EXPECT_EQ(image.pixelColor(x, y), QColor(0, 0, 64)) << "y " << y;

    // Child widgets inherit palette colours from their window, so the spins must match the
    // application's button colour and not the window's own.
    for (const QScrollBar* spin : {w.VSH, w.VSM})
        EXPECT_EQ(spin->palette().color(QPalette::Button),
                  QGuiApplication::palette().color(QPalette::Button));
}

// The notice is built on its own, without registry, clock or services, since its texts and look
// depend on none of them.
TEST(TmrDown, NoticeTextsAndLook) {
    TmrDown notice;
    EXPECT_EQ(notice.windowTitle(), QString::fromUtf8(kNoticeCaption));
    EXPECT_EQ(notice.Label3->text(), QString::fromUtf8(kNoticeLabel3));
    EXPECT_EQ(notice.Label1->text(), QString::fromUtf8(kNoticeLabel1));
    EXPECT_EQ(notice.Label2->text(), QString::fromUtf8(kNoticeLabel2));
    EXPECT_TRUE(notice.Label3->font().bold());
    // 11.25 points at the designs' 96 dots per inch are 15 pixels, or less where the
    // fall-back face needs it to fit the label, but not much less
    EXPECT_LE(notice.Label3->font().pixelSize(), 15);
    // pixelSize() gives -1 for a font set in points, which the upper bound alone would let
    // through.
    EXPECT_GE(notice.Label3->font().pixelSize(), 11);
    EXPECT_EQ(notice.Label3->palette().color(QPalette::WindowText), QColor(0, 0, 0xC0));
    EXPECT_EQ(notice.size(), QSize(285, 95));
}

}  // namespace
}  // namespace wavelon::testing::tool_windows
