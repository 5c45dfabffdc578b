/*
 * Gives marked menus accessible items whose names are the action texts unchanged.
 * announceLiteralCaptions installs one factory and sets a property on the menu. When Qt wants the
 * accessible interface of an action, itemFactory looks for that property on the menu showing it
 * and returns a LiteralMenuItem, or null to leave the action to Qt. The factory also connects the
 * action, so that a new text is announced.
 */
#include "ui/playlist/LiteralMenuItems.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QVariant>
#include <QWindow>

#include <mutex>

namespace wavelon {
namespace {

constexpr char kLiteralProperty[] = "wavelonLiteralCaptions";

class LiteralMenuItem final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    LiteralMenuItem(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}

    // Both members are QPointers that turn null when the menu or action is deleted, which a screen
    // reader may outlast while still holding this object.
    bool isValid() const override { return menu_ && action_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(menu_.data());
    }
    int childCount() const override { return submenu() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && submenu() ? QAccessible::queryAccessibleInterface(submenu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && submenu() && child->object() == submenu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && action_ && !action_->isSeparator()) return action_->text();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!menu_ || !action_) return {};
        // actionGeometry is relative to the menu, while accessibility clients expect screen
        // coordinates.
        const QRect local = menu_->actionGeometry(action_);
        return QRect(menu_->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::Role role() const override {
        return action_ && action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!menu_ || !action_) {
            s.invalid = true;
            return s;
        }
        s.invisible = !menu_->isVisible() || !action_->isVisible();
        s.disabled = !action_->isEnabled();
        s.focusable = !action_->isSeparator();
        s.focused = menu_->activeAction() == action_;
        s.hotTracked = s.focused;
        s.hasPopup = submenu() != nullptr;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        if (!action_ || action_->isSeparator() || !action_->isEnabled()) return {};
        return {submenu() ? showMenuAction() : pressAction()};
    }

    // Serves items in submenus too: the loop hides the submenu, then each parent that is a QMenu,
    // and stops at the first other widget. Enabled is tested again because it may have changed
    // since actionNames was asked.
    void doAction(const QString& name) override {
        if (!menu_ || !action_ || !action_->isEnabled()) return;
        if (name == showMenuAction() && submenu()) {
            menu_->setActiveAction(action_);
        } else if (name == pressAction()) {
            // as a click on the item: the menus close, then its command runs
            for (QWidget* open = menu_; qobject_cast<QMenu*>(open); open = open->parentWidget())
                open->hide();
            action_->trigger();
        }
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QMenu* submenu() const { return action_ ? action_->menu() : nullptr; }

    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
};

QAccessibleInterface* itemFactory(const QString& className, QObject* object) {
    // Qt tries an object's class names from the most derived upwards, so a subclass of QAction
    // also arrives here under the name QAction.
    if (className != QLatin1String("QAction") || object == nullptr) return nullptr;
    auto* action = static_cast<QAction*>(object);
    auto* menu = qobject_cast<QMenu*>(action->parent());
    // a submenu's own action is its child, but the menu above shows it
    if (menu != nullptr && action->menu() == menu)
        menu = qobject_cast<QMenu*>(menu->parentWidget());
    if (menu == nullptr || !menu->property(kLiteralProperty).toBool()) return nullptr;
    // The changed signal also fires for things like the enabled state, so the lambda keeps the
    // last text and sends an event only when the text differs.
    QObject::connect(action, &QAction::changed, action, [action, last = action->text()]() mutable {
        if (action->text() == last) return;
        last = action->text();
        QAccessibleEvent event(action, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    });
    // Qt caches the returned interface and deletes it, so nothing here frees it.
    return new LiteralMenuItem(menu, action);
}

}  // namespace

void announceLiteralCaptions(QMenu& menu) {
    // The factory list is shared by the process, so one installation serves every menu; the
    // property selects which menus it acts on.
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(itemFactory); });
    menu.setProperty(kLiteralProperty, true);
}

}  // namespace wavelon
