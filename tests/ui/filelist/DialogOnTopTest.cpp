/*
 * Checks that message boxes and file dialogs come up on top and get a visible window as parent,
 * even when the window asking for them is hidden or absent. whileShown() queues a probe, then
 * calls the blocking show(). The dialog's own event loop runs the probe, which records the
 * placement and ends the dialog so that show() can return. The tests then compare both the record
 * and the value the caller got back.
 */
#include "platform/system/QtMessageBox.h"
#include "ui/filelist/AlbumDialog.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace wavelon::testing {
namespace {

struct SeenDialog {
    QWidget* parent = nullptr;
    bool onTop = false;
    bool modal = false;
};

// Runs show() and, once its dialog is up, notes how it is placed and lets answer() end it.
SeenDialog whileShown(const std::function<void()>& show,
                      const std::function<void(QDialog&)>& answer) {
    SeenDialog seen;
    // A zero timer fires only once an event loop runs, here the dialog's own, so it has to be
    // queued before show() blocks. The captured locals stay valid because show() returns before
    // they go out of scope.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Recorded before answer() runs, since that call ends the dialog.
        seen = {dialog->parentWidget(), dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint),
                dialog->isModal()};
        answer(*dialog);
    });
    show();
    return seen;
}

void press(QDialog& dialog, QMessageBox::StandardButton which) {
    // The cast is unchecked: dialog must be a QMessageBox, and which one of the buttons it shows,
    // because button() returns null for others.
    static_cast<QMessageBox&>(dialog).button(which)->click();
}

// The main window stays on top of the desktop; the list and tool windows that own the
// dialogs may be hidden or in the normal layer.
class DialogOnTopTest : public ::testing::Test {
protected:
    DialogOnTopTest()
        : main(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
        main.setGeometry(100, 100, 237, 156);
        main.show();
        tool.setGeometry(340, 100, 220, 176);
    }

    QWidget main;
    // Never shown, though it carries the on-top flag, so a parent picked by flag instead of
    // visibility would fail the tests.
    QWidget hidden{nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint};
    QWidget tool;
};

TEST_F(DialogOnTopTest, MessageBoxStaysOnTopOfAVisibleOwner) {
    QtMessageBox boxes;
    tool.show();
    struct Case {
        QWidget* owner;
        QWidget* expectedParent;
        QMessageBox::StandardButton pressed;
        MessageAnswer answer;
    };
    // A hidden owner and a null owner both fall back to the main window, while the visible tool
    // window is kept as parent although it is not on top itself.
    for (const Case& c : {Case{&hidden, &main, QMessageBox::No, MessageAnswer::No},
                          Case{nullptr, &main, QMessageBox::Yes, MessageAnswer::Yes},
                          Case{&tool, &tool, QMessageBox::Yes, MessageAnswer::Yes}}) {
        // No case expects Ok, so a result that was never assigned cannot pass.
        MessageAnswer answer = MessageAnswer::Ok;
        const SeenDialog seen = whileShown(
            [&] {
                answer = boxes.show(c.owner, QStringLiteral("t"), QStringLiteral("q"),
                                    MessageIcon::Question, MessageButtons::YesNo);
            },
            [&](QDialog& dialog) { press(dialog, c.pressed); });
        EXPECT_EQ(seen.parent, c.expectedParent);
        EXPECT_TRUE(seen.onTop);
        EXPECT_TRUE(seen.modal);
        EXPECT_EQ(answer, c.answer);
    }
}

TEST_F(DialogOnTopTest, AlbumFileDialogOfAHiddenListWindowBelongsToTheMainWindow) {
    QtFileDialogs dialogs;
    // Starts non-empty, so the final isEmpty() check proves that rejecting the dialog returned an
    // empty name.
    QString chosen = QStringLiteral("unchanged");
    const SeenDialog seen = whileShown(
        [&] { chosen = dialogs.open(&hidden, QStringLiteral("t"), QStringLiteral("a|*.wvl"), {}); },
        [](QDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(seen.parent, &main);
    EXPECT_TRUE(seen.onTop);
    EXPECT_TRUE(chosen.isEmpty());
}

}  // namespace
}  // namespace wavelon::testing
