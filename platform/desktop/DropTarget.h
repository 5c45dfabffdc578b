#pragma once

#include <QByteArray>
#include <QObject>

#include <vector>

class QMimeData;
class QWidget;

namespace wavelon {

class DropAdder;

// The local files and folders a drag carries, as the file system names them.
std::vector<QByteArray> droppedLocalPaths(const QMimeData& data);

// Lets a window take files, folders and play lists dragged onto it (its children pass
// drags on to it unless they take drops themselves) and hands them to the adder.
class DropTarget final : public QObject {
    Q_OBJECT

public:
    // Makes `window` accept drops; the target lives as long as the window.
    static void install(QWidget& window, DropAdder& adder);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DropTarget(QWidget& window, DropAdder& adder);

    DropAdder& adder_;
};

}  // namespace wavelon
