/*
 * Supplies the objects through which Qt describes this program's image controls and top-level
 * windows to screen readers. A factory registered with Qt chooses the wrapper by class name, and
 * the wrappers hold no state of their own: they read the widget again at each query. The window
 * wrapper passes its child widgets through a filter that drops marked controls and image controls
 * without a text. Marks and names are stored on the widgets, so a change shows at the next query.
 */
#include "platform/controls/Accessibility.h"

#include "platform/controls/ImageControl.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QVariant>

#include <mutex>

namespace wavelon {
namespace {

constexpr char kHiddenProperty[] = "wavelonAccessibleHidden";

class AccessibleImageControl final : public QAccessibleWidget {
public:
    explicit AccessibleImageControl(ImageControl* control)
        : QAccessibleWidget(control, QAccessible::Button) {}

    // An empty accessible name counts as not set, so the tooltip steps in. Other text kinds go to
    // Qt's own answer.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? widget()->toolTip() : name;
        }
        // the tooltip is the name already: saying it twice helps nobody
        if (t == QAccessible::Description) return widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const auto* control = static_cast<const ImageControl*>(widget());
        // the toggles' border is their on state
        if (control->isCheckable()) {
            s.checkable = true;
            s.checked = control->borderStyle() == 1;
        }
        return s;
    }

    // The press action stands first, ahead of those Qt adds for the widget, such as setting focus.
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            auto* control = static_cast<ImageControl*>(widget());
            // Emitting the signal directly bypasses mouse delivery, so the enabled check has to be
            // made here. No mouseDown or mouseUp comes with this click.
            if (control->isEnabled()) emit control->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

bool leftOut(const QWidget& child) {
    if (child.property(kHiddenProperty).toBool()) return true;
    if (const auto* image = qobject_cast<const ImageControl*>(&child))
        return image->accessibleName().isEmpty() && image->toolTip().isEmpty();
    return false;
}

// The children Qt itself would list (no windows, no menus), less those left out.
class AccessibleWindow final : public QAccessibleWidget {
public:
    explicit AccessibleWindow(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(children().size()); }

    QAccessibleInterface* child(int index) const override {
        // One list serves both the bounds check and the access, since each call to children()
        // builds a new one.
        const QList<QWidget*> all = children();
        return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all[index])
                                                : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) return -1;
        // An interface without a widget casts to null, which the list never holds, so it gives -1
        // just as a filtered child does.
        return static_cast<int>(children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    // The count, the lookup by index and the reverse lookup all use this list, so their indices
    // agree as long as the children and their marks stay unchanged.
    QList<QWidget*> children() const {
        QList<QWidget*> shown;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && !qobject_cast<QMenu*>(child) && !leftOut(*child))
                shown.append(child);
        }
        return shown;
    }
};

// Qt asks with the widget's own class name first and then with those of its base classes, so a
// class derived from ImageControl gets the button wrapper too. Null leaves the choice to Qt.
QAccessibleInterface* controlFactory(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String(ImageControl::staticMetaObject.className()))
        return new AccessibleImageControl(static_cast<ImageControl*>(widget));
    // our windows are plain widgets of our namespace; Qt's own windows (menus, dialogs)
    // keep their interfaces
    const QMetaObject* meta = widget->metaObject();
    // Comparing with the widget's own class name accepts only the first of those questions, not
    // one asked for a base class.
    if (widget->isWindow() && className == QLatin1String(meta->className()) &&
        className.startsWith(QLatin1String("wavelon::")) &&
        meta->superClass() == &QWidget::staticMetaObject)
        return new AccessibleWindow(widget);
    return nullptr;
}

}  // namespace

void installControlAccessibility() {
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(controlFactory); });
}

void hideFromAccessibility(QWidget& control) {
    installControlAccessibility();
    control.setProperty(kHiddenProperty, true);
}

void nameComboBox(QComboBox& box, const QString& name) {
    box.setAccessibleName(name);
    // Qt's bridge on Linux reads a combo box by its chosen text; the name follows it
    box.setAccessibleDescription(name);
    box.view()->setAccessibleName(name);
    // Only an editable combo box has a line edit; otherwise the pointer is null.
    if (QLineEdit* edit = box.lineEdit()) edit->setAccessibleName(name);
}

}  // namespace wavelon
