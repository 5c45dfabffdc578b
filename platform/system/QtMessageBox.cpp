/*
 * Shows messages as modal QMessageBox dialogs and keeps dialogs above the player's windows. show
 * builds the box, passes it through keepDialogOnTop, then blocks in exec until the user answers.
 * The parent is picked by visibleOwner from the windows visible at that moment.
 */
#include "platform/system/QtMessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace wavelon {

namespace {

QMessageBox::Icon toQt(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::None:
            return QMessageBox::NoIcon;
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Critical:
            return QMessageBox::Critical;
        case MessageIcon::Question:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

bool isVisibleWindow(const QWidget* widget, const QWidget& dialog) {
    // The dialog is a top-level widget too and must not be picked as its own parent.
    if (widget == nullptr || widget == &dialog || !widget->isVisible()) return false;
    const Qt::WindowType type = widget->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen;
}

QWidget* visibleOwner(QWidget* owner, const QWidget& dialog) {
    if (owner != nullptr && isVisibleWindow(owner->window(), dialog)) return owner->window();
    if (QWidget* active = QApplication::activeWindow(); isVisibleWindow(active, dialog))
        return active;
    QWidget* topmost = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Only stay-on-top windows qualify here. A tool window is taken if nothing was found
        // before it, and a Qt::Window replaces whatever was found.
        if (!isVisibleWindow(window, dialog) ||
            !window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            continue;
        // the main window before the tool windows docked to it
        if (topmost == nullptr || window->windowType() == Qt::Window) topmost = window;
    }
    return topmost;
}

}  // namespace

void keepDialogOnTop(QDialog& dialog, QWidget* owner) {
    const Qt::WindowFlags flags = dialog.windowFlags() | Qt::WindowStaysOnTopHint;
    QWidget* parent = visibleOwner(owner, dialog);
    // The flags go along with the new parent, since setParent without them would turn the dialog
    // into an embedded child. Both calls hide a visible widget, so this has to come before exec.
    if (parent != nullptr && parent != dialog.parentWidget())
        dialog.setParent(parent, flags);
    else
        dialog.setWindowFlags(flags);
}

MessageAnswer QtMessageBox::show(QWidget* owner, const QString& title, const QString& text,
                                 MessageIcon icon, MessageButtons buttons) {
    const bool yesNo = buttons == MessageButtons::YesNo;
    QMessageBox box(toQt(icon), title, text,
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, owner);
    keepDialogOnTop(box, owner);
    const int chosen = box.exec();
    if (!yesNo) return MessageAnswer::Ok;
    // Closing the box or pressing Escape does not yield Yes and so counts as No.
    return chosen == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

}  // namespace wavelon
