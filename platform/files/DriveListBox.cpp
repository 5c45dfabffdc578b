/*
 * Fills a combo box with the volumes VolumeDirectories knows and finds rows by mount point. fill
 * writes shown_ and the combo rows together, so one row number serves both, and Drive and rowOf
 * rely on that. Opening the popup refills the list first.
 */
#include "platform/files/DriveListBox.h"

#include "platform/files/FsPath.h"
#include "platform/files/VolumeDirectories.h"

#include <QSignalBlocker>

namespace wavelon {

namespace {

QString rowText(const Volume& volume) {
    const QString place = fspath::display(volume.mountPoint);
    return volume.label.isEmpty() ? place : place + QStringLiteral(" [") + volume.label + u']';
}

}  // namespace

DriveListBox::DriveListBox(QWidget* parent, VolumeDirectories* memory)
    : QComboBox(parent), memory_(memory ? *memory : VolumeDirectories::shared()) {
    fill();
    setCurrentIndex(rowOf(fspath::currentDirectory()));
    // Connected after the first fill and choice, so construction raises no Change.
    connect(this, &QComboBox::currentIndexChanged, this, &DriveListBox::Change);
}

QByteArray DriveListBox::Drive() const {
    const int row = currentIndex();
    return row >= 0 && row < int(shown_.size()) ? shown_[size_t(row)].mountPoint : QByteArray();
}

bool DriveListBox::setDrive(const QByteArray& path) {
    const int row = rowOf(path);
    if (row < 0) return false;
    setCurrentIndex(row);
    return true;
}

void DriveListBox::refreshVolumes() {
    const QByteArray chosen = Drive();
    // Clearing and refilling moves the current index, which would raise Change along the way. The
    // chosen mount point is read before this, since the refill loses it.
    const QSignalBlocker quiet(this);
    memory_.refresh();
    fill();
    int row = -1;
    for (size_t i = 0; i < shown_.size(); ++i) {
        if (shown_[i].mountPoint == chosen) row = int(i);
    }
    // A volume that is gone gives way to the one holding the current directory; if that is not
    // listed either, rowOf returns -1 and no row is chosen.
    setCurrentIndex(row >= 0 ? row : rowOf(fspath::currentDirectory()));
}

void DriveListBox::showPopup() {
    refreshVolumes();
    QComboBox::showPopup();
}

void DriveListBox::fill() {
    shown_ = memory_.volumes();
    clear();
    for (const Volume& volume : shown_) addItem(rowText(volume));
}

int DriveListBox::rowOf(const QByteArray& path) const {
    const auto volume = memory_.volumeOf(path);
    for (size_t i = 0; volume && i < shown_.size(); ++i) {
        if (shown_[i].mountPoint == volume->mountPoint) return int(i);
    }
    return -1;
}

}  // namespace wavelon
