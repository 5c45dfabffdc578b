/*
 * Shows the play list through a PlaylistModel and keeps the selection in step both ways. A user's
 * move of the current row goes to the play list through userSelected. A selection made by the play
 * list comes back through the model's selectionMoved signal into showSelection, which sets
 * mirroring_ so that it is not sent out again. Hidden columns share the class without these
 * connections, and visibleList_ keeps the added mouse and key handling away from them.
 */
#include "ui/common/PlaylistListView.h"

#include "core/Playlist.h"
#include "platform/controls/Accessibility.h"
#include "platform/controls/FormColor.h"
#include "ui/common/RowToolTip.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>

namespace wavelon {

namespace {

void lookOfTheLists(QListView& list) {
    QPalette palette = list.palette();
    palette.setColor(QPalette::Base, formColor(0x00FFC0C0));
    palette.setColor(QPalette::Text, Qt::black);
    list.setPalette(palette);
    list.setUniformItemSizes(true);
    list.setEditTriggers(QAbstractItemView::NoEditTriggers);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

}  // namespace

PlaylistListView::PlaylistListView(Playlist& playlist, PlaylistView view, QWidget* parent)
    : QListView(parent),
      playlist_(playlist),
      view_(view),
      visibleList_(true),
      model_(new PlaylistModel(playlist, PlaylistModel::Column::DisplayText, this)) {
    lookOfTheLists(*this);
    setModel(model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Moves without a button held arrive only with tracking on, and those are the only moves that
    // update the row tooltip.
    setMouseTracking(true);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { userSelected(current); });
    // The model forwards the selections of both views, so those meant for the other list are
    // dropped here.
    connect(model_, &PlaylistModel::selectionMoved, this, [this](PlaylistView v, int index) {
        if (v == view_) showSelection(index);
    });
    // A selection made before this list existed raises no signal any more, so it is fetched once.
    showSelection(playlist.selectedIndex(view));
}

PlaylistListView::PlaylistListView(Playlist& playlist, PlaylistModel::Column column,
                                   QWidget* parent)
    : QListView(parent), playlist_(playlist), model_(new PlaylistModel(playlist, column, this)) {
    lookOfTheLists(*this);
    setModel(model_);
    setSelectionMode(QAbstractItemView::NoSelection);
    // storage the user never sees: a screen reader must not read it either
    hideFromAccessibility(*this);
}

int PlaylistListView::ListIndex() const {
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void PlaylistListView::showSelection(int index) {
    // The selection model emits currentChanged inside the calls below, so the flag has to be up
    // before them; otherwise userSelected would send the play list's own selection back to it.
    mirroring_ = true;
    if (index < 0) {
        selectionModel()->clear();
    } else {
        const QModelIndex row = model_->index(index);
        selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
        scrollTo(row);
    }
    mirroring_ = false;
}

void PlaylistListView::userSelected(const QModelIndex& current) {
    // the view also moves its current row itself when rows go: no user's selection
    if (mirroring_ || model_->changing() || !current.isValid()) return;
    playlist_.selectInView(view_, current.row());
}

void PlaylistListView::mousePressEvent(QMouseEvent* event) {
    if (!visibleList_) return;
    if (event->button() == Qt::RightButton) {
        emit rightPressed(event->globalPosition().toPoint());
        return;
    }
    // a click on the row already selected is still the list's Click
    const QModelIndex pressed = indexAt(event->position().toPoint());
    // Read before the base class handles the press, since that makes the pressed row current. With
    // row 3 current, a press on row 3 emits no currentChanged, so selectInView is called below; a
    // press on row 5 goes through userSelected and must not be reported twice.
    const bool again = pressed.isValid() && pressed == currentIndex();
    QListView::mousePressEvent(event);
    if (again && event->button() == Qt::LeftButton) playlist_.selectInView(view_, pressed.row());
}

void PlaylistListView::mouseMoveEvent(QMouseEvent* event) {
    if (visibleList_)
        updateRowToolTip(*this, event->buttons(), event->position().toPoint(),
                         [this](int row) { return model_->rowText(row); });
    QListView::mouseMoveEvent(event);
}

void PlaylistListView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!visibleList_) return;
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid()) {
        // Only the view is passed: the first press of the double-click has already gone through
        // mousePressEvent and selected the row.
        playlist_.doubleClickInView(view_);
        return;
    }
    QListView::mouseDoubleClickEvent(event);
}

void PlaylistListView::keyPressEvent(QKeyEvent* event) {
    // Enter on the number pad carries KeypadModifier, so that one is masked out; with Ctrl, Shift
    // or Alt held the keys go to QListView as usual.
    if (visibleList_ && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (event->key() == Qt::Key_Delete) {
            emit deletePressed();
            return;
        }
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            // With nothing selected the key is still consumed, but no double-click is raised.
            if (ListIndex() >= 0) playlist_.doubleClickInView(view_);
            return;
        }
    }
    QListView::keyPressEvent(event);
}

}  // namespace wavelon
