#pragma once

#include "platform/files/Volume.h"

#include <QByteArray>
#include <QComboBox>

#include <vector>

namespace wavelon {

class VolumeDirectories;

// The drive list: one row per mounted volume that holds user files, shown as its mount
// point and label. It starts on the volume that holds the process's current directory
// and reads the volumes again each time its list is opened.
class DriveListBox : public QComboBox {
    Q_OBJECT
public:
    // memory defaults to VolumeDirectories::shared() and must outlive the list.
    explicit DriveListBox(QWidget* parent = nullptr, VolumeDirectories* memory = nullptr);

    // The mount point of the chosen volume; empty when no volume is listed.
    QByteArray Drive() const;

    // Chooses the volume that holds path (its mount point or anything below it) and
    // raises Change when the choice changes. False when no listed volume holds path.
    bool setDrive(const QByteArray& path);

    // Reads the volume list again, keeping the chosen volume while it is mounted;
    // raises no Change.
    void refreshVolumes();

    VolumeDirectories& volumeDirectories() const { return memory_; }

signals:
    // The chosen volume changed, by the user or by setDrive.
    void Change();

protected:
    void showPopup() override;

private:
    void fill();
    int rowOf(const QByteArray& path) const;

    VolumeDirectories& memory_;
    std::vector<Volume> shown_;
};

}  // namespace wavelon
