/*
 * Filters the events of the whole application and turns drags over the chosen windows into batches
 * of local paths. Showing a window switches its drop support on, entering and moving accept the
 * drag, and the drop itself hands the paths to the adder.
 */
#include "platform/desktop/DropTarget.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include "platform/desktop/PathAdder.h"

namespace wavelon {

std::vector<QByteArray> droppedLocalPaths(const QMimeData& data) {
    std::vector<QByteArray> paths;
    for (const QUrl& url : data.urls()) {
        // the percent-encoded bytes are the file's name as it is; read as UTF-8, a
        // name in another encoding (CP949) would name no file
        if (url.isLocalFile())
            paths.push_back(
                QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
    }
    return paths;
}

DropTarget::DropTarget(PathAdder& adder, QStringList windowNames, QObject* parent)
    : QObject(parent), adder_(adder), windowNames_(std::move(windowNames)) {
    // Windows already shown send no further Show event until they are hidden and shown again, so
    // they are switched on here.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (isTargetWindow(window)) window->setAcceptDrops(true);
    }
    qApp->installEventFilter(this);
}

DropTarget::~DropTarget() {
    // qApp is null once the application object is gone.
    if (qApp != nullptr) qApp->removeEventFilter(this);
}

bool DropTarget::isTargetWindow(const QWidget* window) const {
    return window != nullptr && window->isWindow() && windowNames_.contains(window->objectName());
}

bool DropTarget::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::DragEnter && type != QEvent::DragMove &&
        type != QEvent::Drop)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || !isTargetWindow(widget->window())) return false;
    if (type == QEvent::Show) {
        if (widget->isWindow()) widget->setAcceptDrops(true);
        return false;
    }
    // Qt derives the enter and move events from QDropEvent, so one cast serves all three types.
    auto* drop = static_cast<QDropEvent*>(event);
    if (drop->mimeData() == nullptr) return false;
    std::vector<QByteArray> paths = droppedLocalPaths(*drop->mimeData());
    if (paths.empty()) return false;
    // Copy is set explicitly, whatever the source proposed, so that a source offering a move is
    // not told to remove its files.
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop) adder_.add(std::move(paths));
    return true;
}

}  // namespace wavelon
