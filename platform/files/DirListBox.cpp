/*
 * Shows a directory as an indented chain of open folders followed by its sub-directories, and
 * moves when a row is opened. Double-click and Enter both go through openRow to setPathBytes,
 * which cleans the path, lets load do the work and raises Change if the path differs. load checks
 * the disk before it touches any member, then builds rows_ and the widget's items in the same
 * order, so a widget row number is also an index into rows_.
 */
#include "platform/files/DirListBox.h"

#include "platform/files/DirectoryReader.h"
#include "platform/files/FsPath.h"
#include "platform/files/VolumeDirectories.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>

namespace wavelon {

namespace {

constexpr int kDepthRole = Qt::UserRole + 1;
constexpr int kIndentPx = 10;

// Indents each row by its depth, as a tree without the tree's expand handles.
class IndentDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem indented(option);
        // Only the left edge moves, so the row keeps its right edge: at depth 3 the content starts
        // 30 pixels in.
        indented.rect.adjust(index.data(kDepthRole).toInt() * kIndentPx, 0, 0, 0);
        QStyledItemDelegate::paint(painter, indented, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QStyledItemDelegate::sizeHint(option, index) +
               QSize(index.data(kDepthRole).toInt() * kIndentPx, 0);
    }
};

// Climbs by parent up to the root, then reverses the chain: "/home/a" gives "/", "/home",
// "/home/a".
std::vector<QByteArray> ancestorsAndSelf(const QByteArray& path) {
    std::vector<QByteArray> chain{path};
    while (chain.back() != "/") chain.push_back(fspath::parent(chain.back()));
    return {chain.rbegin(), chain.rend()};
}

}  // namespace

DirListBox::DirListBox(QWidget* parent, VolumeDirectories* memory)
    : QListWidget(parent), memory_(memory ? *memory : VolumeDirectories::shared()) {
    setUniformItemSizes(true);
    setItemDelegate(new IndentDelegate(this));
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { openRow(row(item)); });
    // The root stands in when the current directory cannot be listed; if it fails too, path_ stays
    // empty.
    if (!load(fspath::currentDirectory())) load("/");
}

QString DirListBox::Path() const { return fspath::display(path_); }

bool DirListBox::setPath(const QString& directory) {
    return setPathBytes(fspath::fromText(directory));
}

bool DirListBox::setPathBytes(const QByteArray& directory) {
    const QByteArray previous = path_;
    if (!load(fspath::clean(directory))) return false;
    if (path_ != previous) emit Change();
    return true;
}

void DirListBox::refresh() { load(path_); }

bool DirListBox::load(const QByteArray& directory) {
    const auto content = readDirectory(directory);
    // Opening the directory needs only read permission, but its sub-directories cannot be reached
    // without search permission, so both are tested before the old rows are dropped.
    if (!content || !fspath::isEnterableDirectory(directory)) return false;

    rows_.clear();
    const std::vector<QByteArray> chain = ancestorsAndSelf(directory);
    for (size_t depth = 0; depth < chain.size(); ++depth)
        rows_.push_back(
            {chain[depth], fspath::display(fspath::lastName(chain[depth])), int(depth), true});
    // Sub-directories sit one step deeper than the last open folder: for "/home/a" the chain takes
    // depths 0 to 2 and they get 3.
    const int childDepth = int(chain.size());
    for (const ListedName& child : content->directories) {
        if (!fspath::isHiddenName(child.bytes))
            rows_.push_back({fspath::join(directory, child.bytes), child.text, childDepth, false});
    }

    path_ = directory;
    memory_.remember(path_);

    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    setUpdatesEnabled(false);
    clear();
    for (const Row& row : rows_) {
        auto* item = new QListWidgetItem(row.open ? openIcon : closedIcon, row.text);
        item->setData(kDepthRole, row.depth);
        addItem(item);
    }
    // The last row of the chain is the directory itself, so the selection starts there and not on
    // a sub-directory.
    setCurrentRow(int(chain.size()) - 1);
    setUpdatesEnabled(true);
    return true;
}

void DirListBox::openRow(int row) {
    // The path refers into rows_, which load clears; this works because setPathBytes passes on the
    // new array made by clean. An empty list gives row -1, which the range check stops.
    if (row >= 0 && row < int(rows_.size())) setPathBytes(rows_[size_t(row)].path);
}

void DirListBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        openRow(currentRow());
        return;
    }
    QListWidget::keyPressEvent(event);
}

}  // namespace wavelon
