#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include <vector>

class QMimeData;
class QWidget;

namespace wavelon {

class PathAdder;

// The local files and folders a drag carries, as the file system names them.
std::vector<QByteArray> droppedLocalPaths(const QMimeData& data);

// Lets the windows of the given object names take files, folders and play lists
// dragged onto them or onto any of their controls, and hands them to the adder. It
// watches the whole application, so a window the registry makes later takes drops
// from the moment it is first shown.
class DropTarget final : public QObject {
    Q_OBJECT

public:
    DropTarget(PathAdder& adder, QStringList windowNames, QObject* parent = nullptr);
    ~DropTarget() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isTargetWindow(const QWidget* window) const;

    PathAdder& adder_;
    QStringList windowNames_;
};

}  // namespace wavelon
