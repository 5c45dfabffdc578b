#pragma once

#include <QMouseEvent>

#include <functional>

class QListView;
class QPoint;

namespace wavelon {

// The per-row tooltip of the file and play lists: with no button held, the list's
// tooltip becomes the text of the row under position (viewport pixels), or empty where
// there is no row. With a button held nothing changes.
void updateRowToolTip(QListView& list, Qt::MouseButtons buttons, const QPoint& position,
                      const std::function<QString(int)>& rowText);

}  // namespace wavelon
