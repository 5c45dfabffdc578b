#pragma once

#include "ui/WindowRegistry.h"
#include "ui/common/FileTypes.h"

#include <QComboBox>
#include <QWidget>

namespace wavelon {

class AppContext;
class DirListBox;
class DriveListBox;
class FileListBox;
class ImageControl;

// The directory add window: adds every music file of one directory to the play list
// in one step, asks the sequencer to start and closes. Destroyed when it closes and
// created anew, at the process's current directory, on the next opening.
class frmdir final : public QWidget {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::frmdir;

    explicit frmdir(AppContext& context);

    DriveListBox& Drive1() { return *Drive1_; }
    DirListBox& Dir1() { return *Dir1_; }
    FileListBox& File1() { return *File1_; }
    QComboBox& Cbotype() { return *Cbotype_; }

    // sets the file list's pattern from the chosen file type
    void Cbotype_Click();

    void imgAll_Click();
    void imgExit_Click();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppContext& context_;
    QImage background_;
    DriveListBox* Drive1_ = nullptr;
    DirListBox* Dir1_ = nullptr;
    FileListBox* File1_ = nullptr;
    QComboBox* Cbotype_ = nullptr;
    FileTypeChoice types_;
    ImageControl* imgAll_ = nullptr;
    ImageControl* imgExit_ = nullptr;
    bool adding_ = false;
};

}  // namespace wavelon
