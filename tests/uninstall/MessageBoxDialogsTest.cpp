/*
 * Runs the uninstaller's real message boxes and answers them from within. A dialog call blocks
 * until its box is closed, so each test first arms `whenBoxShows` and then makes the call. The
 * armed timer finds the box, checks it and presses a button or key, and the call returns with the
 * result.
 */
#include "uninstall/program/MessageBoxDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace wavelon {
namespace {

// Runs `answer` on the message box once it is up, from inside its own event loop.
void whenBoxShows(std::function<void(QMessageBox&)> answer) {
    // Polls every 10 ms, as the box does not exist yet when this is called. Ticks that find no
    // visible modal message box do nothing.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, answer = std::move(answer)] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        poll->stop();
        // Deletion waits for the event loop, so `answer` can still be used on the next line.
        poll->deleteLater();
        answer(*box);
    });
    poll->start(10);
}

TEST(MessageBoxDialogs, Question_TitleTextNoIconYesNoWithYesDefault) {
    whenBoxShows([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Wavelon 제거하기"));
        EXPECT_EQ(box.text(), QStringLiteral("Wavelon 을 삭제하시겠습니까..?"));
        EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
        EXPECT_TRUE(box.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
        // The cast gives both sides the same pointer type for the comparison. Return is then sent
        // to the box without naming a button, so the true result confirms the default.
        EXPECT_EQ(static_cast<QAbstractButton*>(box.defaultButton()), box.button(QMessageBox::Yes));
        QTest::keyClick(&box, Qt::Key_Return);
    });
    EXPECT_TRUE(MessageBoxDialogs().confirmRemoval());
}

TEST(MessageBoxDialogs, Question_NoOrEscapeIsNotYes) {
    whenBoxShows([](QMessageBox& box) { box.button(QMessageBox::No)->click(); });
    EXPECT_FALSE(MessageBoxDialogs().confirmRemoval());

    // Armed again because the first timer stopped after its one answer.
    whenBoxShows([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_FALSE(MessageBoxDialogs().confirmRemoval());
}

TEST(MessageBoxDialogs, ToolNotStarted_NamesTheTool) {
    whenBoxShows([](QMessageBox& box) {
        EXPECT_TRUE(box.text().contains(QStringLiteral("/opt/음악/st6unst")));
        EXPECT_EQ(box.icon(), QMessageBox::Warning);
        box.button(QMessageBox::Ok)->click();
    });
    MessageBoxDialogs().reportToolNotStarted(QStringLiteral("/opt/음악/st6unst"));
}

}  // namespace
}  // namespace wavelon
