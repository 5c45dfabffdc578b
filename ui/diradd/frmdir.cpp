/*
 * Builds a frameless tool window that browses one directory and adds its whole file list to the
 * play list with one click. A drive change moves the directory box, whose Change hands its path to
 * the file list, and the file type box sets that list's pattern. What File1_ then lists is what
 * imgAll_Click adds. When the add reports that it is done, its callback starts the sequencer and
 * closes the window, which also destroys it.
 */
#include "ui/diradd/frmdir.h"

#include "core/PlayInfo.h"
#include "engine/PlaybackEngine.h"
#include "platform/controls/Accessibility.h"
#include "platform/controls/FittedComboBox.h"
#include "platform/controls/FormColor.h"
#include "platform/controls/ImageControl.h"
#include "platform/controls/TextFit.h"
#include "platform/controls/Twips.h"
#include "platform/files/DirListBox.h"
#include "platform/files/DriveChange.h"
#include "platform/files/DriveListBox.h"
#include "platform/files/FileListBox.h"
#include "platform/files/VolumeDirectories.h"
#include "resources/Art.h"
#include "resources/ArtImage.h"
#include "ui/AppContext.h"
#include "ui/common/BrowserFileList.h"
#include "ui/common/PlaylistAdds.h"
#include "ui/common/PressedLook.h"
#include "ui/common/WindowControls.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>

namespace wavelon {

namespace {

// six patterns, without *.wma and *.rmm, unlike the file registration window
const QString kPattern = QStringLiteral("*.mp*;*.wav;*.mid;*.rmi;*.ra;*.rm");

}  // namespace

frmdir::frmdir(AppContext& context)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      context_(context),
      background_(art::image(art::frmdir::Background)) {
    setObjectName(QStringLiteral("frmdir"));
    // no caption bar; the title strip's text names the window to the desktop
    setWindowTitle(QStringLiteral("디렉토리 추가하기"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twipsToPixels(3855), twipsToPixels(3720));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, formColor(0x00400000));
    setPalette(palette);
    setAutoFillBackground(true);

    // Created before Label1, because later siblings stack higher and the title text has to lie on
    // top of the strip.
    placeImage(this, "Image1", art::frmdir::Image1, -120, 0, 4845, 255);
    auto* Label1 = placeControl(new QLabel(QStringLiteral("디렉토리 추가하기"), this), "Label1", 50,
                                40, 1500, 180);
    QPalette titleText = Label1->palette();
    titleText.setColor(QPalette::WindowText, formColor(0x00C00000));
    Label1->setPalette(titleText);
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    fitLabelText(*Label1);

    Drive1_ = placeControl(new DriveListBox(this), "Drive1", 120, 360, 3615, 300);
    Dir1_ = placeControl(new DirListBox(this), "Dir1", 120, 720, 3615, 930);
    File1_ = placeControl(new FileListBox(this), "File1", 120, 1800, 3615, 1350);
    File1_->setListsHiddenFiles(true);
    File1_->setPattern(kPattern);
    // No row can be selected; the add passes false for "only selected" and so takes the whole
    // list.
    File1_->setSelectionMode(QAbstractItemView::NoSelection);
    // the browser has no captions of its own; a screen reader needs a name for each part
    nameComboBox(*Drive1_, QStringLiteral("드라이브"));
    Dir1_->setAccessibleName(QStringLiteral("디렉토리"));
    File1_->setAccessibleName(QStringLiteral("파일 목록"));

    // beside the buttons: the window's own types, chosen at the start, or every type the
    // player plays on this machine
    Cbotype_ = placeControl(new FittedComboBox(this), "Cbotype", 120, 3278, 2280, 300);
    nameComboBox(*Cbotype_, QStringLiteral("파일 형식"));
    const QString ownText = fileTypeText(kPattern);
    // Cbotype_Click looks types_ up by the box's current index, so its entries must keep the order
    // of the box's items.
    types_ = addFileTypes(*Cbotype_, ownText, FileType{ownText, kPattern},
                          context_.engine().decodedFormatPatterns());
    // Set by hand, since activated fires on a user's choice only; the matching pattern was already
    // set on File1_ above.
    Cbotype_->setToolTip(Cbotype_->itemText(0));

    imgAll_ = placeImage(this, "imgAll", art::frmdir::imgAll, 2520, 3240, 615, 375);
    imgExit_ = placeImage(this, "imgExit", art::frmdir::imgExit, 3120, 3240, 615, 375);
    attachPressedLook(*imgAll_);
    attachPressedLook(*imgExit_);
    // no tooltips, as designed; a screen reader still needs their names
    imgAll_->setAccessibleName(QStringLiteral("디렉토리 추가"));
    imgExit_->setAccessibleName(QStringLiteral("닫기"));

    // A drive that cannot be changed to is passed over without a message here, while the file
    // registration window reports it.
    connect(Drive1_, &DriveListBox::Change, this,
            [this] { changeDrive(*Drive1_, *Dir1_, DriveChangeFailure::Ignore); });
    // The path goes over as bytes, so a directory name that does not convert cleanly to text still
    // reaches the file list intact.
    connect(Dir1_, &DirListBox::Change, this, [this] { File1_->setPathBytes(Dir1_->pathBytes()); });
    connect(Cbotype_, &QComboBox::activated, this, &frmdir::Cbotype_Click);
    connect(imgAll_, &ImageControl::click, this, &frmdir::imgAll_Click);
    connect(imgExit_, &ImageControl::click, this, &frmdir::imgExit_Click);
}

void frmdir::imgAll_Click() {
    // one add per opening: the window closes when it is done
    if (adding_) return;
    // Not set back anywhere: the flag goes away with the window when the callback closes it.
    adding_ = true;
    // The next window opens at the process's current directory, so this makes it start where the
    // files were last added from.
    VolumeDirectories::shared().changeCurrentDirectory(File1_->pathBytes());
    // The window may be closed, and so deleted, before the callback runs. The QPointer then reads
    // null, and the context is captured through a local reference so that the callback does not
    // reach it through the window.
    QPointer<frmdir> self(this);
    AppContext& context = context_;
    addToPlaylist(context, BrowserFileList(*File1_), false, [self, &context] {
        // Runs even if the window is already gone; only the close depends on self.
        if (context.hasPlayer()) context.player().startNext();
        if (self) self->close();
    });
}

void frmdir::Cbotype_Click() {
    const FileType& type = types_.at(Cbotype_->currentIndex());
    File1_->setPattern(type.pattern);
    Cbotype_->setToolTip(type.text);
}

void frmdir::imgExit_Click() { close(); }

// Scales the picture to the window's whole area; the palette colour set in the constructor shows
// wherever the picture is transparent.
void frmdir::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(rect(), background_);
}

}  // namespace wavelon
