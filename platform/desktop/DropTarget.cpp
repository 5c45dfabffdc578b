#include "platform/desktop/DropTarget.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include "platform/desktop/DropAdder.h"

namespace wavelon {

std::vector<QByteArray> droppedLocalPaths(const QMimeData& data)
{
    std::vector<QByteArray> paths;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile())
            paths.push_back(QFile::encodeName(url.toLocalFile()));
    }
    return paths;
}

void DropTarget::install(QWidget& window, DropAdder& adder)
{
    window.setAcceptDrops(true);
    window.installEventFilter(new DropTarget(window, adder));
}

DropTarget::DropTarget(QWidget& window, DropAdder& adder) : QObject(&window), adder_(adder) {}

bool DropTarget::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (drag->mimeData() == nullptr || droppedLocalPaths(*drag->mimeData()).empty())
            return false;
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->mimeData() == nullptr)
            return false;
        std::vector<QByteArray> paths = droppedLocalPaths(*drop->mimeData());
        if (paths.empty())
            return false;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        adder_.add(std::move(paths));
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

}  // namespace wavelon
