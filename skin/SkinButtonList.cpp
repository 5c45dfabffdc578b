/*
 * Finds the skin buttons by walking the window's direct children on every call, so nothing is
 * cached and added or renamed buttons count at once. The lookup by index goes through the same
 * list.
 */
#include "skin/SkinButtonList.h"

#include <QPushButton>
#include <QVariant>

namespace wavelon {

bool isSkinButtonName(const QString& name) {
    return name.startsWith(QLatin1String("cmd"), Qt::CaseInsensitive) ||
           name.startsWith(QLatin1String("comm"), Qt::CaseInsensitive);
}

std::vector<QPushButton*> skinButtons(const QWidget& window) {
    std::vector<QPushButton*> found;
    for (QObject* child : window.children()) {
        auto* button = qobject_cast<QPushButton*>(child);
        if (button && isSkinButtonName(button->objectName())) found.push_back(button);
    }
    return found;
}

int skinButtonIndex(const QPushButton& button) {
    bool ok = false;
    const int index = button.property("index").toInt(&ok);
    return ok ? index : -1;
}

// If two buttons carry the same index, the first in child order is returned.
QPushButton* skinButtonWithIndex(const QWidget& window, int index) {
    for (QPushButton* button : skinButtons(window))
        if (skinButtonIndex(*button) == index) return button;
    return nullptr;
}

}  // namespace wavelon
