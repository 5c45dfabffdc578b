#pragma once

class QWidget;

namespace wavelon {

class DirListBox;
class DriveListBox;
class MessageBox;

enum class DriveChangeFailure {
    Report,  // show the unreadable-drive message, then return to the previous volume
    Ignore,  // leave both lists as they are, say nothing
};

// The drive list's Change step, shared by the file registration and directory add
// windows: makes the volume chosen in drives current and shows its directory (the one
// last visited on it, or its root) in dirs, which raises dirs' Change.
//
// When the volume is not mounted, not ready or not readable, Report shows the message
// "드라이브 선택이 잘못되었거나 CD, 혹은 디스켓이 없습니다...!!" titled "오류" (warning icon, OK)
// over owner, then chooses in drives the volume of the path dirs shows; that raises
// drives' Change again, so the caller's handler runs this step for the previous
// volume, which makes it current again. messages must be given for Report.
//
// Returns true when the chosen volume became current.
bool changeDrive(DriveListBox& drives, DirListBox& dirs, DriveChangeFailure failure,
                 MessageBox* messages = nullptr, QWidget* owner = nullptr);

}  // namespace wavelon
