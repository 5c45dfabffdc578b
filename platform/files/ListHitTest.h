#pragma once

class QListView;
class QPoint;

namespace wavelon {

// The row of list under position (in the list's viewport, pixels), or -1 where there is
// none: below the last row, outside the rows, or over an empty list. Serves the
// per-row tooltips of the file and play lists.
int rowAt(const QListView& list, const QPoint& position);

}  // namespace wavelon
