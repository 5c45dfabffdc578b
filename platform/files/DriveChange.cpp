/*
 * Carries the choice in the drive list over to the directory list, and on a reported failure sets
 * the drive list back.
 */
#include "platform/files/DriveChange.h"

#include "platform/files/DirListBox.h"
#include "platform/files/DriveListBox.h"
#include "platform/files/VolumeDirectories.h"
#include "platform/system/MessageBox.h"

namespace wavelon {

namespace {

const QString kTitle = QStringLiteral("오류");
const QString kUnreadableDrive =
    QStringLiteral("드라이브 선택이 잘못되었거나 CD, 혹은 디스켓이 없습니다...!!");

}  // namespace

bool changeDrive(DriveListBox& drives, DirListBox& dirs, DriveChangeFailure failure,
                 MessageBox* messages, QWidget* owner) {
    const auto directory = drives.volumeDirectories().makeCurrent(drives.Drive());
    // A volume without a directory and a directory that cannot be listed both count as failure. In
    // both cases dirs keeps its path, which is what leads setDrive back below.
    if (directory && dirs.setPathBytes(*directory)) return true;
    if (failure == DriveChangeFailure::Report && messages) {
        messages->show(owner, kTitle, kUnreadableDrive, MessageIcon::Warning, MessageButtons::Ok);
        drives.setDrive(dirs.pathBytes());
    }
    return false;
}

}  // namespace wavelon
