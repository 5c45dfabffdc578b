/*
 * Lists the files of one directory that pass the hidden-file switch and the name pattern. A new
 * path, pattern or switch setting ends in load, which reads the directory again, filters it and
 * gives the model a fresh set of names. The row accessors index those names directly, so a row
 * number holds only until the next load.
 */
#include "platform/files/FileListBox.h"

#include "platform/files/FileListModel.h"
#include "platform/files/FsPath.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace wavelon {

FileListBox::FileListBox(QWidget* parent) : QListView(parent), model_(new FileListModel(this)) {
    setModel(model_);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without tracking, Qt sends move events only while a button is held, and MouseMove would miss
    // plain hovering.
    setMouseTracking(true);
    connect(this, &QAbstractItemView::clicked, this, &FileListBox::Click);
    connect(this, &QAbstractItemView::doubleClicked, this, &FileListBox::DblClick);
    if (!load(fspath::currentDirectory())) load("/");
}

QString FileListBox::Path() const { return fspath::display(path_); }

bool FileListBox::setPath(const QString& directory) {
    return setPathBytes(fspath::fromText(directory));
}

bool FileListBox::setPathBytes(const QByteArray& directory) {
    return load(fspath::clean(directory));
}

void FileListBox::setPattern(const QString& patterns) {
    pattern_ = NamePattern(patterns);
    refresh();
}

void FileListBox::setListsHiddenFiles(bool listed) {
    listsHidden_ = listed;
    refresh();
}

int FileListBox::ListCount() const { return int(model_->names().size()); }

QString FileListBox::List(int i) const {
    return i >= 0 && i < ListCount() ? model_->names()[size_t(i)].text : QString();
}

QByteArray FileListBox::nameBytes(int i) const {
    return i >= 0 && i < ListCount() ? model_->names()[size_t(i)].bytes : QByteArray();
}

bool FileListBox::Selected(int i) const {
    return i >= 0 && i < ListCount() && selectionModel()->isSelected(model_->index(i));
}

void FileListBox::setSelected(int i, bool selected) {
    if (i < 0 || i >= ListCount()) return;
    // Select and Deselect act on this row alone: the rest of the selection and the current row
    // stay as they are.
    selectionModel()->select(
        model_->index(i), selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

void FileListBox::refresh() { load(path_); }

bool FileListBox::load(const QByteArray& directory) {
    auto content = readDirectory(directory);
    if (!content) return false;
    std::vector<ListedName> shown;
    shown.reserve(content->files.size());
    for (ListedName& file : content->files) {
        // The pattern is matched against the display text, so a CP949 name matches by the letters
        // the user sees; the hidden test looks at the bytes.
        if ((listsHidden_ || !fspath::isHiddenName(file.bytes)) && pattern_.matches(file.text))
            shown.push_back(std::move(file));
    }
    path_ = directory;
    // The model reset drops the selection and the current row, even when the same directory is
    // read again.
    model_->setNames(std::move(shown));
    return true;
}

void FileListBox::mouseMoveEvent(QMouseEvent* event) {
    // Listeners hear of the move before the base class acts on it, for instance by extending a
    // drag selection.
    emit MouseMove(event->buttons(), event->position().toPoint());
    QListView::mouseMoveEvent(event);
}

void FileListBox::keyPressEvent(QKeyEvent* event) {
    // The base class decides which keys move the current row, so comparing before and after
    // catches them all without naming keys. A key that leaves the row unchanged raises no Click
    // here.
    const QModelIndex before = currentIndex();
    QListView::keyPressEvent(event);
    if (currentIndex() != before && currentIndex().isValid()) emit Click();
}

}  // namespace wavelon
