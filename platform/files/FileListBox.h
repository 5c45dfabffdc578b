#pragma once

#include "platform/files/NamePattern.h"

#include <QByteArray>
#include <QListView>

namespace wavelon {

class FileListModel;

// The file list: the regular files of Path whose names match Pattern, sorted without
// regard to case, with extended multi-selection. Hidden files (names starting with
// ".") are listed only when asked; no Linux file is a "system" file. It starts at the
// process's current directory with the pattern "*".
//
// Rows are also what the play list's add commands read: ListCount, nameBytes(i),
// Selected(i) and pathBytes() give the row count, the name, the selection and the
// directory as the file system holds them, so names that are not valid UTF-8 reach
// their files again. List(i) and Path() are the display texts.
class FileListBox : public QListView {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);

    QString Path() const;
    const QByteArray& pathBytes() const { return path_; }
    // Lists directory; false, with nothing changed, when it cannot be read.
    bool setPath(const QString& directory);
    bool setPathBytes(const QByteArray& directory);

    QString Pattern() const { return pattern_.text(); }
    void setPattern(const QString& patterns);

    bool listsHiddenFiles() const { return listsHidden_; }
    void setListsHiddenFiles(bool listed);

    int ListCount() const;
    // The name in row i; empty for a row that does not exist.
    QString List(int i) const;
    QByteArray nameBytes(int i) const;
    bool Selected(int i) const;
    void setSelected(int i, bool selected);

    // Reads Path again.
    void refresh();

signals:
    // A row was clicked, or the keyboard moved to another row.
    void Click();
    // A row was double-clicked (after its Click).
    void DblClick();
    // The mouse moved over the list; position in the list's viewport, in pixels.
    void MouseMove(Qt::MouseButtons buttons, const QPoint& position);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool load(const QByteArray& directory);

    FileListModel* model_;
    QByteArray path_;
    NamePattern pattern_;
    bool listsHidden_ = false;
};

}  // namespace wavelon
