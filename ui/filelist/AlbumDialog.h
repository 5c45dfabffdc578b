#pragma once

#include <QString>

class QWidget;

namespace wavelon {

// The platform's modal file dialogs as the album commands use them. The file-type list
// is given as "text|pattern|text|pattern"; the first pair is chosen at opening.
// Both return the chosen path, or an empty text when the user cancels.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    virtual QString open(QWidget* owner, const QString& title, const QString& fileTypes,
                         const QString& fileName) = 0;
    virtual QString save(QWidget* owner, const QString& title, const QString& fileTypes,
                         const QString& fileName) = 0;
};

// QFileDialog without an overwrite question.
class QtFileDialogs final : public FileDialogs {
public:
    QString open(QWidget* owner, const QString& title, const QString& fileTypes,
                 const QString& fileName) override;
    QString save(QWidget* owner, const QString& title, const QString& fileTypes,
                 const QString& fileName) override;
};

enum class AlbumOpenVariant {
    A,  // the file registration window's button: "*.wvl"
    B,  // the main window's image and the command menu: "*.WVL"
};

// The album dialog Dlg: one per run, keeping the file name last chosen in any album
// dialog. The save dialog starts from that name; the open dialogs start empty. A saved
// name without an extension gets ".wvl".
class AlbumDialog {
public:
    explicit AlbumDialog(FileDialogs& dialogs) : dialogs_(dialogs) {}

    QString askOpen(QWidget* owner, AlbumOpenVariant variant);
    QString askSave(QWidget* owner);

    const QString& fileName() const { return fileName_; }

private:
    FileDialogs& dialogs_;
    QString fileName_;
};

// "a|*.x|b|*.y" as Qt's filters "a" (its patterns in parentheses) and "b".
QString qtNameFilters(const QString& fileTypes);

}  // namespace wavelon
