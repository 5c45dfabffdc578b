/*
 * Exercises the information window: its texts, the look and colours of its links, what a link
 * click starts, and how the window is placed, reused and destroyed. open() goes through
 * openInfoWindow() as the program does and waits until the window is exposed, so that simulated
 * mouse moves reach laid-out widgets. Processes and message boxes are replaced by the fixture's
 * recorders, so a test can look at a started run and decide itself when and how it finishes.
 */
#include "tests/ui/shutdown/ToolFixture.h"

#include "ui/info/InfoLinks.h"
#include "ui/info/InfoTexts.h"
#include "ui/info/InfoWindow.h"
#include "ui/info/LinkLabel.h"
#include "ui/info/frmaddinfo.h"
#include "ui/shutdown/Down.h"

#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace wavelon::testing::tool_windows {
namespace {

const QColor kMagenta(0xFF, 0x00, 0xFF);
const QColor kDarkBlue(0x00, 0x00, 0x80);

class InfoWindowTest : public ToolFixture {
protected:
    // Safe to call again after a close: the window registry then hands out a new window, so
    // references from an earlier call must not be kept past its deletion.
    frmaddinfo& open() {
        openInfoWindow(context);
        frmaddinfo& info = windows.get<frmaddinfo>();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&info));
        return info;
    }

    // The default point lies just inside the widget's top-left corner, which keeps the pointer on
    // it whatever its size.
    static void moveOver(QWidget* widget, QPoint at = {2, 2}) { QTest::mouseMove(widget, at); }

    static QColor textColor(const QWidget* label) {
        return label->palette().color(QPalette::WindowText);
    }
    static bool underlined(const QWidget* label) { return label->font().underline(); }
};

TEST_F(InfoWindowTest, Texts_TabsAndLinkCaptions) {
    frmaddinfo& info = open();
    EXPECT_EQ(info.windowTitle(), QStringLiteral("Wavelon Information"));
    ASSERT_EQ(info.AddInfo->count(), 3);
    EXPECT_EQ(info.AddInfo->currentIndex(), 2);
    EXPECT_EQ(info.AddInfo->tabText(2), QString::fromUtf8(info_texts::kTabLinks));

    const QStringList program = info.LblWVinfo->toPlainText().split(u'\n');
    // Eleven lines, so index 10 is the last; comparing both ends and the blank second line catches
    // a lost or added line break.
    ASSERT_EQ(program.size(), 11);
    EXPECT_EQ(program[0], QString::fromUtf8(info_texts::kProgramLines[0]));
    EXPECT_TRUE(program[1].isEmpty());
    EXPECT_EQ(program[10], QString::fromUtf8(info_texts::kProgramLines[10]));
    EXPECT_TRUE(info.LblWVinfo->isReadOnly());

    // the profile keeps its ten-line shape
    const QStringList author = info.LblAuthor->toPlainText().split(u'\n');
    ASSERT_EQ(author.size(), 10);
    EXPECT_TRUE(author[0].startsWith(QStringLiteral("◆ 제작자 - ")));
    EXPECT_TRUE(author[2].isEmpty());
    EXPECT_TRUE(author[5].startsWith(QStringLiteral("◆ 제작하게된 동기 - ")));
    EXPECT_TRUE(author[9].startsWith(QStringLiteral("▶ E-mail - ")));

    for (std::size_t i = 0; i < kInfoLinks.size(); ++i) {
        const QString target = QString::fromUtf8(kInfoLinks[i].target);
        const QString caption = info.links[i]->text();
        EXPECT_EQ(info.links[i]->objectName(), QString::fromLatin1(kInfoLinks[i].label));
        // Two captions differ from their targets: link 1 lacks the target's final slash, and link
        // 4 has an extra line break at its end.
        if (i == 1)
            EXPECT_EQ(caption + u'/', target);
        else if (i == 4)
            EXPECT_EQ(caption, target + u'\n');
        else
            EXPECT_EQ(caption, target);
    }
}

TEST_F(InfoWindowTest, LinkLooks_Label6BlackLikeTheOthersAndOnlyLabel1Opaque) {
    frmaddinfo& info = open();
    // the window frame's system colour is black, not the palette's grey shadow
    EXPECT_EQ(textColor(info.links[0]), QColor(Qt::black));
    for (std::size_t i = 0; i < info.links.size(); ++i)
        EXPECT_EQ(info.links[i]->autoFillBackground(), i == 1) << i;
}

TEST_F(InfoWindowTest, LinkColours_FollowTheMouseOverLabelsAndFrame) {
    frmaddinfo& info = open();
    // Kept as the reference for the end of the test, where the links have changed colour but
    // Label5 must not have.
    const QColor label5Before = textColor(info.Label5);

    moveOver(info.links[2]);
    EXPECT_EQ(textColor(info.links[2]), kMagenta);
    EXPECT_TRUE(underlined(info.links[2]));

    // straight onto the tab strip: the label stays lit
    moveOver(info.AddInfo->tabBar());
    EXPECT_EQ(textColor(info.links[2]), kMagenta);
    EXPECT_TRUE(underlined(info.links[2]));

    // over Label5 nothing changes
    moveOver(info.Label5);
    EXPECT_EQ(textColor(info.links[2]), kMagenta);

    // Aims 4 pixels inside the right edge at half height, to hit the frame itself instead of a
    // label on it.
    moveOver(info.Frame1, {info.Frame1->width() - 4, info.Frame1->height() / 2});
    // Moving over the frame recolours every link, including those the mouse never touched, and
    // removes the underline from the lit one.
    for (const LinkLabel* label : info.links) {
        EXPECT_EQ(textColor(label), kDarkBlue) << label->objectName().toStdString();
        EXPECT_FALSE(underlined(label));
    }
    EXPECT_EQ(textColor(info.Label5), label5Before);
}

TEST_F(InfoWindowTest, LinkClick_OpensTargetNotCaptionAndReportsFailure) {
    frmaddinfo& info = open();
    // Link 4 is used because its caption ends in a line break its target lacks, so passing the
    // caption to the opener would fail the argument check.
    QTest::mouseClick(info.links[4], Qt::LeftButton);
    ASSERT_EQ(runner.runs.size(), 1u);
    EXPECT_EQ(runner.runs[0].program, QStringLiteral("xdg-open"));
    EXPECT_EQ(runner.runs[0].arguments, QStringList{QString::fromUtf8(kInfoLinks[4].target)});
    EXPECT_TRUE(messages.shown.empty());  // nothing until the opener has ended

    // The test ends the recorded run itself: a normal exit with the non-zero code 4 counts as
    // failure and brings up one error message.
    runner.runs[0].finished({ProcessOutcome::Status::Exited, 4});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("일반 에러!!"));
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("Wavelon(6.1.2)"));
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Critical);

    // Label5 is not a link, so the number of runs stays at 1.
    QTest::mouseClick(info.Label5, Qt::LeftButton);
    EXPECT_EQ(runner.runs.size(), 1u);
}

TEST_F(InfoWindowTest, OpeningTwice_OneWindowBackBesideMain_FileWindowHiddenDownNot) {
    window(WindowId::frmlist).show();
    Down& down = windows.get<Down>();
    down.show();

    frmaddinfo& info = open();
    // x is 100 + 237 = 337, which is one main window width to the right of 100.
    EXPECT_EQ(info.pos(), QPoint(100 + 237, 80));
    EXPECT_FALSE(shown(WindowId::frmlist));
    EXPECT_TRUE(down.isVisible());

    // Moved away first, so the same position afterwards proves that opening again puts the window
    // back.
    info.move(500, 400);
    openInfoWindow(context);
    // Equal addresses show that the second opening reused the window instead of replacing it.
    EXPECT_EQ(&windows.get<frmaddinfo>(), &info);
    EXPECT_EQ(info.pos(), QPoint(100 + 237, 80));
    EXPECT_TRUE(info.isVisible());
}

TEST_F(InfoWindowTest, Close_DestroysWindowAndNextOpeningStartsFresh) {
    frmaddinfo& first = open();
    // Gives the links their dark blue colour and, with the tab change below, leaves state that a
    // reused window would still show.
    moveOver(first.Frame1, {first.Frame1->width() - 4, first.Frame1->height() / 2});
    first.AddInfo->setCurrentIndex(0);
    first.close();
    // No event loop is running here, so the deferred deletion has to be delivered by hand. From
    // this line on, first refers to a destroyed window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(windows.existing(WindowId::frmaddinfo), nullptr);

    frmaddinfo& second = open();
    EXPECT_EQ(second.AddInfo->currentIndex(), 2);
    EXPECT_NE(textColor(second.links[2]), kDarkBlue);
    EXPECT_FALSE(underlined(second.links[2]));
}

TEST_F(InfoWindowTest, VolumeItem_StartsTheMixerAndShowsNothing) {
    openVolumeMixer(context);
    EXPECT_EQ(mixer.opened, 1);
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace wavelon::testing::tool_windows
