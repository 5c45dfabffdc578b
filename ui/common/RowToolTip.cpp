/*
 * Finds the row under the pointer and makes its text the tooltip of the whole list, so callers
 * repeat this on mouse moves.
 */
#include "ui/common/RowToolTip.h"

#include "platform/files/ListHitTest.h"

#include <QListView>

namespace wavelon {

void updateRowToolTip(QListView& list, Qt::MouseButtons buttons, const QPoint& position,
                      const std::function<QString(int)>& rowText) {
    if (buttons != Qt::NoButton) return;
    const int row = rowAt(list, position);
    list.setToolTip(row < 0 ? QString() : rowText(row));
}

}  // namespace wavelon
