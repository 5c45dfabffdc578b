/*
 * Asks Qt for the item at the point, after refusing points that lie outside the viewport.
 */
#include "platform/files/ListHitTest.h"

#include <QListView>

namespace wavelon {

int rowAt(const QListView& list, const QPoint& position) {
    if (!list.viewport()->rect().contains(position)) return -1;
    const QModelIndex index = list.indexAt(position);
    return index.isValid() ? index.row() : -1;
}

}  // namespace wavelon
