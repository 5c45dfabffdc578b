#include "ui/filelist/AlbumDialog.h"

#include "platform/system/QtMessageBox.h"

#include <QFileDialog>

namespace wavelon {

namespace {

const QString kOpenTitle = QStringLiteral("Wavelon 연주리스트 열기");
const QString kSaveTitle = QStringLiteral("현재의 연주리스트 목록을 파일로 저장");
// After qtNameFilters both open lists carry the same patterns, "*.wvl *.WVL" and "*.*"; A and B
// differ only in the text shown.
const QString kOpenTypesA = QStringLiteral("Wavelon 전용파일(*.wvl)|*.wvl|모든 파일(*.*)|*.*");
const QString kOpenTypesB = QStringLiteral("Wavelon 전용파일(*.WVL)|*.WVL|모든 파일(*.*)|*.*");
const QString kSaveTypes = QStringLiteral("WVL 파일(*.WVL)|*.WVL");

// A name typed without an extension gets ".wvl", so that the open dialogs' filter lists it.
// Only the last part of the path counts; a leading dot marks a hidden file, not an
// extension; "." and ".." and a path ending in "/" are folders and stay as typed.
QString withAlbumExtension(const QString& path) {
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    if (name.isEmpty() || name == u"." || name == u"..") return path;
    if (name.endsWith(u'.')) return path + QStringLiteral("wvl");
    if (name.lastIndexOf(u'.') > 0) return path;
    return path + QStringLiteral(".wvl");
}

QString runDialog(QWidget* owner, QFileDialog::AcceptMode mode, const QString& title,
                  const QString& fileTypes, const QString& fileName) {
    QFileDialog dialog(owner, title);
    keepDialogOnTop(dialog, owner);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);  // no check that an opened file exists
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    dialog.setNameFilters(qtNameFilters(fileTypes).split(QStringLiteral(";;")));
    if (!fileName.isEmpty()) dialog.selectFile(fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

}  // namespace

QString qtNameFilters(const QString& fileTypes) {
    const QStringList parts = fileTypes.split(u'|');
    QStringList filters;
    // Parts are read in pairs, so a last text without a pattern is dropped: three parts give one
    // filter. "WVL 파일(*.WVL)|*.WVL" becomes "WVL 파일(*.WVL) (*.wvl *.WVL)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // matching ignores case, as on the original platform: both cases of each pattern
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(u';', Qt::SkipEmptyParts)) {
            for (const QString& variant : {pattern.toLower(), pattern.toUpper()}) {
                // A pattern without letters, such as "*.*", is the same in both cases and is
                // listed once.
                if (!patterns.contains(variant)) patterns << variant;
            }
        }
        // the dialog shows the text alone (HideNameFilterDetails strips the patterns)
        filters << parts[i] + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return filters.join(QStringLiteral(";;"));
}

QString QtFileDialogs::open(QWidget* owner, const QString& title, const QString& fileTypes,
                            const QString& fileName) {
    return runDialog(owner, QFileDialog::AcceptOpen, title, fileTypes, fileName);
}

QString QtFileDialogs::save(QWidget* owner, const QString& title, const QString& fileTypes,
                            const QString& fileName) {
    return runDialog(owner, QFileDialog::AcceptSave, title, fileTypes, fileName);
}

QString AlbumDialog::askOpen(QWidget* owner, AlbumOpenVariant variant) {
    // Cleared before the dialog runs, so a cancel here also leaves the next save without a
    // suggested name.
    fileName_.clear();
    fileName_ = dialogs_.open(
        owner, kOpenTitle, variant == AlbumOpenVariant::A ? kOpenTypesA : kOpenTypesB, fileName_);
    return fileName_;
}

QString AlbumDialog::askSave(QWidget* owner) {
    const QString chosen = dialogs_.save(owner, kSaveTitle, kSaveTypes, fileName_);
    // a cancel leaves the name of the last album for the next save
    if (chosen.isEmpty()) return chosen;
    fileName_ = withAlbumExtension(chosen);
    return fileName_;
}

}  // namespace wavelon
