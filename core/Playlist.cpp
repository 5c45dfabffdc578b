/*
 * Changes the entries and both selections first and calls the observers afterwards, within the
 * same call, so a callback sees finished state and may itself call back into the list. Selections
 * from selectEntry and selectInView meet in select, which stores the row, tells the observers and
 * then raises the click handler. Adding from a file list runs through PlaylistAddJob, which comes
 * back to appendEntry name by name; album loading fills the entries directly.
 */
#include "core/Playlist.h"

#include <algorithm>
#include <utility>

#include "core/PlaylistAddJob.h"

namespace wavelon {

namespace {

// The readers return references, so the empty text for a row outside the list must outlive the
// call.
const std::string kEmpty;

std::string numberedText(int number, const std::string& fileName) {
    return std::to_string(number) + ". " + fileName;
}

}  // namespace

PlaylistSubscription::PlaylistSubscription(Playlist* list, PlaylistObserver* observer)
    : list_(list), observer_(observer) {}

// The source is left with a null list, so its destructor unsubscribes nothing and the subscription
// ends just once, with the new owner.
PlaylistSubscription::PlaylistSubscription(PlaylistSubscription&& other) noexcept
    : list_(std::exchange(other.list_, nullptr)),
      observer_(std::exchange(other.observer_, nullptr)) {}

PlaylistSubscription& PlaylistSubscription::operator=(PlaylistSubscription&& other) noexcept {
    if (this != &other) {
        // The old subscription must end before its pointers are overwritten, or its observer would
        // stay registered with nothing left to remove it.
        release();
        list_ = std::exchange(other.list_, nullptr);
        observer_ = std::exchange(other.observer_, nullptr);
    }
    return *this;
}

PlaylistSubscription::~PlaylistSubscription() { release(); }

void PlaylistSubscription::release() {
    if (list_ != nullptr) {
        list_->unsubscribe(observer_);
    }
    list_ = nullptr;
    observer_ = nullptr;
}

Playlist::Playlist(Beeper& beeper) : beeper_(beeper) {}

void Playlist::setClickHandler(PlaylistClickHandler* handler) { clickHandler_ = handler; }

PlaylistSubscription Playlist::subscribe(PlaylistObserver& observer) {
    observers_.push_back(&observer);
    return PlaylistSubscription(this, &observer);
}

void Playlist::unsubscribe(PlaylistObserver* observer) { std::erase(observers_, observer); }

template <typename Call>
void Playlist::notify(Call call) {
    // a copy, so that an observer may unsubscribe while it is being told
    const std::vector<PlaylistObserver*> receivers = observers_;
    for (PlaylistObserver* observer : receivers) {
        // An observer removed by an earlier receiver in this round may already be destroyed, so it
        // is looked up again before the call. One that subscribes during the round is first told
        // of the next event.
        if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end()) {
            call(*observer);
        }
    }
}

int& Playlist::selection(PlaylistView view) {
    return selections_[view == PlaylistView::ListInfo ? 0 : 1];
}

int Playlist::selectedIndex(PlaylistView view) const {
    return selections_[view == PlaylistView::ListInfo ? 0 : 1];
}

bool Playlist::appendEntry(std::string directory, std::string fileName) {
    if (count() >= kMaxEntries) {
        return false;
    }
    // Built while fileName still holds its text, since the next line moves it away. Numbers come
    // from the count: remove the first of three entries and 2 and 3 remain, then the next append
    // is numbered 3 again.
    std::string text = numberedText(count() + 1, fileName);
    entries_.push_back({std::move(directory), std::move(fileName), std::move(text)});
    const int index = count() - 1;
    notify([index](PlaylistObserver& o) { o.entryAppended(index); });
    return true;
}

void Playlist::addFromFileList(const FileList& files, bool onlySelected) {
    PlaylistAddJob job(*this, files, onlySelected);
    job.runToEnd();
}

void Playlist::removeSelected(PlaylistView view) {
    const int removed = selectedIndex(view);
    if (removed == kNoRow) {
        beeper_.beep();
        return;
    }
    entries_.erase(entries_.begin() + removed);
    std::array<bool, 2> moved{false, false};
    // Both views index the same entries, so both selections are adjusted whichever view asked.
    // With row 2 removed, a selection of 2 becomes none, 4 becomes 3, and 1 stays without an
    // event.
    for (std::size_t v = 0; v < selections_.size(); ++v) {
        int& sel = selections_[v];
        if (sel == removed) {
            sel = kNoRow;
            moved[v] = true;
        } else if (sel > removed) {
            --sel;
            moved[v] = true;
        }
    }
    notify([removed](PlaylistObserver& o) { o.entryRemoved(removed); });
    const std::array<PlaylistView, 2> views{PlaylistView::ListInfo, PlaylistView::list1};
    for (std::size_t v = 0; v < views.size(); ++v) {
        if (moved[v]) {
            const int sel = selections_[v];
            const PlaylistView view = views[v];
            notify([view, sel](PlaylistObserver& o) { o.selectionChanged(view, sel); });
        }
    }
}

void Playlist::clearEntries() {
    entries_.clear();
    selections_ = {kNoRow, kNoRow};
    notify([](PlaylistObserver& o) { o.entriesCleared(); });
}

void Playlist::clearAll() {
    clearEntries();
    beeper_.beep();
}

std::size_t Playlist::replaceEntries(std::span<const EntryPath> paths) {
    entries_.clear();
    selections_ = {kNoRow, kNoRow};
    const std::size_t taken = std::min<std::size_t>(paths.size(), kMaxEntries);
    entries_.reserve(taken);
    for (std::size_t i = 0; i < taken; ++i) {
        const EntryPath& path = paths[i];
        entries_.push_back(
            {path.directory, path.fileName, numberedText(static_cast<int>(i) + 1, path.fileName)});
    }
    notify([](PlaylistObserver& o) { o.entriesReset(); });
    return taken;
}

void Playlist::select(PlaylistView view, int i) {
    // No range check here: callers must have tested i with contains. Selecting the row that is
    // already selected still tells the observers and raises the Click.
    selection(view) = i;
    notify([view, i](PlaylistObserver& o) { o.selectionChanged(view, i); });
    if (clickHandler_ != nullptr) {
        clickHandler_->listClicked(view, i);
    }
}

void Playlist::selectEntry(int i) {
    if (!contains(i)) {
        return;
    }
    select(PlaylistView::ListInfo, i);
    // the Click of the first list may have changed the list; select only what exists
    if (contains(i)) {
        select(PlaylistView::list1, i);
    }
}

void Playlist::selectInView(PlaylistView view, int i) {
    if (contains(i)) {
        select(view, i);
    }
}

void Playlist::doubleClickInView(PlaylistView view) {
    if (clickHandler_ != nullptr) {
        clickHandler_->listDoubleClicked(view);
    }
}

const std::string& Playlist::fileName(int i) const {
    return contains(i) ? entries_[static_cast<std::size_t>(i)].fileName : kEmpty;
}

const std::string& Playlist::directory(int i) const {
    return contains(i) ? entries_[static_cast<std::size_t>(i)].directory : kEmpty;
}

const std::string& Playlist::displayText(int i) const {
    return contains(i) ? entries_[static_cast<std::size_t>(i)].displayText : kEmpty;
}

std::string Playlist::fullPath(int i) const { return directory(i) + "/" + fileName(i); }

}  // namespace wavelon
