#pragma once

#include "skin/TitleDrag.h"
#include "ui/WindowRegistry.h"
#include "ui/common/FileTypes.h"
#include "ui/filelist/AlbumDialog.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;

namespace wavelon {

class AppContext;
class DirListBox;
class DriveListBox;
class FileListBox;
class ImageControl;
class PlaylistListView;

// The file registration window: browses the disk, adds files to the play list, shows
// the play list numbered in ListInfo, holds its hidden columns List1 and List2 and the
// album dialog Dlg. Created on first reference and afterwards only hidden and shown.
class frmlist final : public QWidget {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::frmlist;

    // dialogs: the file dialogs behind Dlg; the system's own when null.
    explicit frmlist(AppContext& context, std::unique_ptr<FileDialogs> dialogs = nullptr);
    ~frmlist() override;

    // The album commands, shared with the main window and the command menu.
    void albumOpen(AlbumOpenVariant variant);
    void albumSave();

    DriveListBox& Drv() { return *Drv_; }
    DirListBox& Dir() { return *Dir_; }
    FileListBox& Filelist() { return *Filelist_; }
    QComboBox& Cbotype() { return *Cbotype_; }
    PlaylistListView& ListInfo() { return *ListInfo_; }
    AlbumDialog& Dlg() { return Dlg_; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void buildControls();
    void wireHandlers();
    void Cbotype_Click();
    void Drv_Change();
    void addFiles(bool onlySelected);

    AppContext& context_;
    std::unique_ptr<FileDialogs> dialogs_;
    AlbumDialog Dlg_;
    TitleDrag drag_;

    ImageControl* Image1_ = nullptr;
    QLabel* Label1_ = nullptr;
    DriveListBox* Drv_ = nullptr;
    DirListBox* Dir_ = nullptr;
    FileListBox* Filelist_ = nullptr;
    QComboBox* Cbotype_ = nullptr;
    FileTypeChoice types_;
    ImageControl* ImgAll_ = nullptr;
    ImageControl* ImgOne_ = nullptr;
    PlaylistListView* ListInfo_ = nullptr;
    ImageControl* ImgAllDel_ = nullptr;
    ImageControl* ImgOneDel_ = nullptr;
    ImageControl* ImgAlbumOpen_ = nullptr;
    ImageControl* ImgAlbumSave_ = nullptr;
};

}  // namespace wavelon
