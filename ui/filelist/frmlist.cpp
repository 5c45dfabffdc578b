/*
 * Builds a frameless window that stays on top, with a disk browser above and the shared play list
 * below. Drive, directory and file list are chained: a change in one sets the path of the next,
 * and the file type box sets the pattern. Files enter the play list through addFiles, for the
 * selected rows or for the whole list; the delete and album commands act on the same Playlist,
 * which ListInfo shows. The album commands first ask Dlg_ for a path, stop on an empty one, and
 * report the outcome afterwards. Controls must be built before handlers are wired, and both before
 * the file types are filled in.
 */
#include "ui/filelist/frmlist.h"

#include "core/AlbumCommands.h"
#include "core/Playlist.h"
#include "engine/PlaybackEngine.h"
#include "platform/controls/Accessibility.h"
#include "platform/controls/FittedComboBox.h"
#include "platform/controls/FormColor.h"
#include "platform/controls/FormFont.h"
#include "platform/controls/ImageControl.h"
#include "platform/controls/TextFit.h"
#include "platform/controls/Twips.h"
#include "platform/files/DirListBox.h"
#include "platform/files/DriveChange.h"
#include "platform/files/DriveListBox.h"
#include "platform/files/FileListBox.h"
#include "platform/files/FsPath.h"
#include "platform/files/NamePattern.h"
#include "platform/files/VolumeDirectories.h"
#include "resources/Art.h"
#include "ui/AppContext.h"
#include "ui/MainWindowLink.h"
#include "ui/common/BrowserFileList.h"
#include "ui/common/FileTypes.h"
#include "ui/common/PlaylistAdds.h"
#include "ui/common/PlaylistListView.h"
#include "ui/common/PressedLook.h"
#include "ui/common/RowToolTip.h"
#include "ui/common/TitleStrip.h"
#include "ui/common/WindowControls.h"
#include "ui/filelist/AlbumMessages.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>

namespace wavelon {

namespace {

// Text for the list entry only: the pattern that filters files comes from registrationPattern(),
// so a change here does not change which files are listed.
const QString kTypeItem = QStringLiteral(
    "Wavelon "
    "지원파일(*.mp*;*.wma;*.wav;*.ra;*.rm;*.mid;*.rmi;*.rmm)|*.mp*;*.wav;*.ra;*.rm;*.mid;*.rmi;*."
    "rmm");
// the item's own pattern part lacks *.wma; choosing it sets all eight

ImageControl* button(QWidget* parent, const char* name, const char* picture, const QString& tip,
                     double left, double top, double width, double height) {
    auto* control = placeImage(parent, name, picture, left, top, width, height);
    control->setToolTip(tip);
    attachPressedLook(*control);
    return control;
}

// Sets the button colours as well as the list colours, because a combo box may draw itself with
// the Button roles where a list uses Base and Text.
void listLook(QWidget& list, std::uint32_t text = 0x00000000) {
    QPalette palette = list.palette();
    palette.setColor(QPalette::Base, formColor(0x00FFC0C0));
    palette.setColor(QPalette::Button, formColor(0x00FFC0C0));
    palette.setColor(QPalette::Text, formColor(text));
    palette.setColor(QPalette::ButtonText, formColor(text));
    list.setPalette(palette);
}

QLabel* caption(QWidget* parent, const char* name, const QString& text, double left, double top,
                double width, double height) {
    auto* label = placeControl(new QLabel(text, parent), name, left, top, width, height);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

}  // namespace

// Dlg_ keeps a reference to *dialogs_, so dialogs_ must stay declared before it in the class:
// members are initialised in that order and destroyed in reverse. A null argument is replaced by
// the Qt dialogs before Dlg_ is bound.
frmlist::frmlist(AppContext& context, std::unique_ptr<FileDialogs> dialogs)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      context_(context),
      dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtFileDialogs>()),
      Dlg_(*dialogs_) {
    setObjectName(QStringLiteral("frmlist"));
    // no caption bar; the title strip's text names the window to the desktop
    setWindowTitle(QStringLiteral("파일 등록, 앨범 저장"));
    setFixedSize(twipsToPixels(4605), twipsToPixels(4830));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, formColor(0x00800000));
    setPalette(palette);
    // Without tracking, moves arrive only while a button is held, and mouseMoveEvent could not
    // hide the main window's hover frame on a plain pass of the pointer.
    setMouseTracking(true);

    // Must come before wireHandlers, which dereferences the control pointers set here.
    buildControls();
    wireHandlers();

    // load step: the window's own file type, chosen at once (its Click sets the pattern),
    // and after it one that also lists what else this machine plays
    types_ = addFileTypes(*Cbotype_, kTypeItem,
                          FileType{fileTypeText(registrationPattern()), registrationPattern()},
                          context_.engine().decodedFormatPatterns());
    // Changing the index in code does not emit activated, the one signal wired to Cbotype_Click,
    // so the handler is called directly to set the first pattern and tooltip.
    Cbotype_->setCurrentIndex(0);
    Cbotype_Click();
}

frmlist::~frmlist() = default;

void frmlist::buildControls() {
    Playlist& playlist = context_.playlist();

    // the hidden columns lie below the window's bottom edge and are never seen
    placeControl(new PlaylistListView(playlist, PlaylistModel::Column::Directory, this), "List2",
                 240, 5280, 4335, 780);
    auto* List1 =
        placeControl(new PlaylistListView(playlist, PlaylistModel::Column::FileName, this), "List1",
                     240, 6120, 4305, 1875);
    QPalette hidden = List1->palette();
    hidden.setColor(QPalette::Base, formColor(0x00400000));
    hidden.setColor(QPalette::Text, formColor(0x0080FFFF));
    List1->setPalette(hidden);
    List1->setFont(formFont(gulimFamily, 8.25));

    // The strip comes before its label so that the title text is stacked above it.
    Image1_ = placeImage(this, "Image1", art::frmlist::Image1, 0, 0, 4600, 255);
    Label1_ = caption(this, "Label1", QStringLiteral("파일 등록, 앨범 저장"), 120, 40, 1680, 180);
    QPalette titleText = Label1_->palette();
    titleText.setColor(QPalette::WindowText, formColor(0x00C00000));
    Label1_->setPalette(titleText);
    fitLabelText(*Label1_);

    Drv_ = placeControl(new DriveListBox(this), "Drv", 20, 240, 2055, 285);
    Dir_ = placeControl(new DirListBox(this), "Dir", 15, 540, 2055, 1350);
    Filelist_ = placeControl(new FileListBox(this), "Filelist", 2040, 240, 2520, 2070);
    // Hidden files stay out of this list, and so out of what "모든곡 넣기" adds; the directory add
    // window lists them.
    Filelist_->setListsHiddenFiles(false);
    Cbotype_ = placeControl(new FittedComboBox(this), "Cbotype", 20, 2010, 2055, 300);
    // The casts give the initializer list one element type; the three pointers have different
    // classes.
    for (QWidget* list : {static_cast<QWidget*>(Drv_), static_cast<QWidget*>(Dir_),
                          static_cast<QWidget*>(Filelist_)})
        listLook(*list);
    listLook(*Cbotype_, 0x00000080);
    // the browser has no captions of its own; a screen reader needs a name for each part
    nameComboBox(*Drv_, QStringLiteral("드라이브"));
    Dir_->setAccessibleName(QStringLiteral("디렉토리"));
    Filelist_->setAccessibleName(QStringLiteral("파일 목록"));
    nameComboBox(*Cbotype_, QStringLiteral("파일 형식"));

    placeImage(this, "Image2", art::frmlist::Image2, 120, 2355, 2895, 255);
    auto* Label2 = caption(this, "Label2", QStringLiteral("연주 목록"), 1080, 2400, 930, 195);
    Label2->setFont(formFont(gulimFamily, 9.75, true));
    fitLabelText(*Label2);
    // A backdrop, disabled so that it does not react to the mouse. ImgAll and ImgOne are created
    // after it and so lie on top, inside its area: it spans 3120 to 4395 across, and they span
    // 3360 to 3735 and 3840 to 4215.
    placeImage(this, "Image3", art::frmlist::Image3, 3120, 2325, 1275, 330)->setEnabled(false);
    ImgAll_ = button(this, "ImgAll", art::frmlist::ImgAll, QStringLiteral("모든곡 넣기"), 3360,
                     2370, 375, 225);
    ImgOne_ = button(this, "ImgOne", art::frmlist::ImgOne, QStringLiteral("선택곡 넣기"), 3840,
                     2370, 375, 225);

    // Built for a PlaylistView rather than a single column. removeSelected is given the same
    // PlaylistView::ListInfo, which ties the delete commands to the rows selected in this list.
    ListInfo_ = placeControl(new PlaylistListView(playlist, PlaylistView::ListInfo, this),
                             "ListInfo", 15, 2670, 4545, 1500);
    // a screen reader names the list by the heading above it
    ListInfo_->setAccessibleName(Label2->text());

    // Another disabled backdrop; the four buttons created below lie within it and must come later
    // to stay on top.
    placeImage(this, "Image4", art::frmlist::Image4, 120, 4320, 4335, 330)->setEnabled(false);
    ImgAllDel_ = button(this, "ImgAllDel", art::frmlist::ImgAllDel, QStringLiteral("모두 지우기"),
                        360, 4335, 405, 285);
    ImgOneDel_ = button(this, "ImgOneDel", art::frmlist::ImgOneDel, QStringLiteral("선택곡 지우기"),
                        960, 4335, 405, 285);
    ImgAlbumOpen_ = button(this, "ImgAlbumOpen", art::frmlist::ImgAlbumOpen,
                           QStringLiteral("앨범 열기"), 3480, 4365, 375, 255);
    ImgAlbumSave_ = button(this, "ImgAlbumSave", art::frmlist::ImgAlbumSave,
                           QStringLiteral("목록을 앨범으로 저장"), 3960, 4365, 375, 255);
}

void frmlist::wireHandlers() {
    // The window has no caption bar to drag it by, so the strip image takes that part. The drag
    // state is a member because it has to last beyond this call.
    attachTitleDrag(*Image1_, *this, drag_);

    connect(Cbotype_, &QComboBox::activated, this, [this](int) { Cbotype_Click(); });
    connect(Drv_, &DriveListBox::Change, this, &frmlist::Drv_Change);
    connect(Dir_, &DirListBox::Change, this,
            [this] { Filelist_->setPathBytes(Dir_->pathBytes()); });
    // A click on a file makes the listed directory the current one, which is also where the
    // directory add window starts.
    connect(Filelist_, &FileListBox::Click, this,
            [this] { VolumeDirectories::shared().changeCurrentDirectory(Filelist_->pathBytes()); });
    // Same path as ImgOne: the double-clicked row is added as part of the selection.
    connect(Filelist_, &FileListBox::DblClick, this, [this] { addFiles(true); });
    connect(Filelist_, &FileListBox::MouseMove, this,
            [this](Qt::MouseButtons buttons, const QPoint& at) {
                // The row's text is fetched through the callback, so the tooltip shows the file
                // name as the list holds it at that moment.
                updateRowToolTip(*Filelist_, buttons, at,
                                 [this](int row) { return Filelist_->List(row); });
            });

    connect(ImgOne_, &ImageControl::click, this, [this] { addFiles(true); });
    connect(ImgAll_, &ImageControl::click, this, [this] { addFiles(false); });
    // Shared by the button and the list's delete key so that both do the same. As in clearing and
    // opening an album, ensureListWindows runs before the play list is changed; keep that order.
    const auto removeSelected = [this] {
        ensureListWindows(context_);
        context_.playlist().removeSelected(PlaylistView::ListInfo);
    };
    connect(ImgOneDel_, &ImageControl::click, this, removeSelected);
    connect(ListInfo_, &PlaylistListView::deletePressed, this, removeSelected);
    connect(ImgAllDel_, &ImageControl::click, this, [this] {
        ensureListWindows(context_);
        context_.playlist().clearAll();
    });
    // Variants A and B differ only in the case of the pattern. qtNameFilters turns both "*.wvl"
    // and "*.WVL" into the pair "*.wvl *.WVL", so the Qt dialog lists the same files for either.
    connect(ImgAlbumOpen_, &ImageControl::click, this, [this] { albumOpen(AlbumOpenVariant::A); });
    connect(ImgAlbumSave_, &ImageControl::click, this, [this] { albumSave(); });
}

// Also called by the constructor for entry 0. The index must match between the box and types_,
// which addFileTypes filled together.
void frmlist::Cbotype_Click() {
    const FileType& type = types_.at(Cbotype_->currentIndex());
    Filelist_->setPattern(type.pattern);
    Cbotype_->setToolTip(type.text);
}

// A failed change is reported through the message box with this window as owner, which is why both
// are passed along.
void frmlist::Drv_Change() {
    changeDrive(*Drv_, *Dir_, DriveChangeFailure::Report, &context_.services().messages, this);
}

// Passes no completion callback, unlike the directory add window: nothing here asks the sequencer
// to start, and the window stays open for further adds.
void frmlist::addFiles(bool onlySelected) {
    addToPlaylist(context_, BrowserFileList(*Filelist_), onlySelected);
}

// Also called from the main window and the command menu. The path is asked for first, so a cancel
// returns before any list window or the play list is touched.
void frmlist::albumOpen(AlbumOpenVariant variant) {
    const QString path = Dlg_.askOpen(this, variant);
    if (path.isEmpty()) return;
    ensureListWindows(context_);
    // The dialog's text path is converted to the file system's form before it reaches the core,
    // which takes a std::string.
    const AlbumOpenResult result =
        openAlbum(context_.services().files, fspath::fromText(path).toStdString(),
                  context_.playlist(), context_.player());
    // The message is empty for an outcome that needs no word, and then no box appears, so the
    // result needs no check here.
    reportAlbumProblem(context_.services().messages, this, albumOpenMessage(result));
}

// The path returned by askSave already carries the extension: "mix" and "mix." both come back as
// "mix.wvl", and ".mix" as ".mix.wvl". An existing file raises no overwrite question on the way.
void frmlist::albumSave() {
    const QString path = Dlg_.askSave(this);
    if (path.isEmpty()) return;
    const AlbumSaveResult result = saveAlbum(
        context_.services().files, fspath::fromText(path).toStdString(), context_.playlist());
    reportAlbumProblem(context_.services().messages, this, albumSaveMessage(result));
}

// Gets moves over the window's bare surface and those that a child control leaves unaccepted. The
// main window may not exist, hence the check.
void frmlist::mouseMoveEvent(QMouseEvent* event) {
    if (MainWindowLink* main = context_.mainWindow()) main->hideHoverFrame();
    QWidget::mouseMoveEvent(event);
}

}  // namespace wavelon
