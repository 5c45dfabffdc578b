#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "core/EntryPath.h"
#include "core/PlaylistEvents.h"
#include "core/PlaylistObserver.h"
#include "core/PlaylistView.h"

namespace wavelon {

class FileList;
class Playlist;

struct PlaylistEntry {
    std::string directory;
    std::string fileName;
    // "<number>. <fileName>", the number fixed when the entry was inserted.
    std::string displayText;
};

// Keeps an observer subscribed while it lives; the play list must outlive it.
class [[nodiscard]] PlaylistSubscription {
public:
    PlaylistSubscription() = default;
    PlaylistSubscription(PlaylistSubscription&& other) noexcept;
    PlaylistSubscription& operator=(PlaylistSubscription&& other) noexcept;
    ~PlaylistSubscription();

private:
    friend class Playlist;
    PlaylistSubscription(Playlist* list, PlaylistObserver* observer);
    void release();

    Playlist* list_ = nullptr;
    PlaylistObserver* observer_ = nullptr;
};

// The ordered play list, indexed from 0, and the selections of its two visible lists.
// Every change goes through these operations, which tell the subscribed views.
// Indices outside 0 .. count() - 1 are never an error: readers give empty texts,
// selectEntry selects nothing.
class Playlist {
public:
    // Counts and indices keep to 16-bit signed values.
    static constexpr int kMaxEntries = 32767;
    static constexpr int kNoRow = -1;

    explicit Playlist(Beeper& beeper);
    Playlist(const Playlist&) = delete;
    Playlist& operator=(const Playlist&) = delete;

    // The receiver of the lists' Click and DblClick (the sequencer); nullptr detaches.
    void setClickHandler(PlaylistClickHandler* handler);
    PlaylistSubscription subscribe(PlaylistObserver& observer);

    // Appends one entry numbered count() + 1; the selections stay. Returns false and
    // changes nothing when the list already holds kMaxEntries. Causes entryAppended.
    bool appendEntry(std::string directory, std::string fileName);

    // Appends the rows of `files` (only the selected ones when `onlySelected`) in order,
    // all with files.path() as directory; stops silently when the list is full. For a
    // long add driven in slices from the event loop, use PlaylistAddJob instead.
    void addFromFileList(const FileList& files, bool onlySelected);

    // Removes the entry selected in `view`. Without a selection there: a beep and no
    // change. Numbers are not renewed; no Click is raised. Causes entryRemoved, then
    // selectionChanged for each view whose selection was lost or moved up.
    void removeSelected(PlaylistView view);

    // Removes every entry; the sequencer is not touched. Causes entriesCleared.
    void clearEntries();
    // clearEntries, then a beep (also when the list was already empty).
    void clearAll();

    // Album loading: clears the list and appends `entries` in order without notifying
    // per entry, then causes one entriesReset. Returns how many were appended (fewer
    // than given only when the list became full).
    std::size_t replaceEntries(std::span<const EntryPath> entries);

    // Selects row i in ListInfo, then in list1; each selection raises that list's
    // Click. Outside 0 .. count() - 1: nothing happens.
    void selectEntry(int i);

    // A selection the user made in one view (click or arrow key): selects row i there
    // and raises that list's Click. Outside 0 .. count() - 1: nothing happens.
    void selectInView(PlaylistView view, int i);
    // A double-click on a row of `view`: raises DblClick (after the Click that the
    // first click of it has raised through selectInView).
    void doubleClickInView(PlaylistView view);

    int count() const { return static_cast<int>(entries_.size()); }
    const std::string& fileName(int i) const;
    const std::string& directory(int i) const;
    const std::string& displayText(int i) const;
    // directory(i) + "/" + fileName(i), nothing removed or added: "//name" for a file
    // in the root, "/" alone for an index outside the list.
    std::string fullPath(int i) const;
    // The selected row of `view`, kNoRow for none.
    int selectedIndex(PlaylistView view) const;

private:
    friend class PlaylistSubscription;

    bool contains(int i) const { return i >= 0 && i < count(); }
    int& selection(PlaylistView view);
    void unsubscribe(PlaylistObserver* observer);
    void select(PlaylistView view, int i);
    template <typename Call>
    void notify(Call call);

    Beeper& beeper_;
    PlaylistClickHandler* clickHandler_ = nullptr;
    std::vector<PlaylistObserver*> observers_;
    std::vector<PlaylistEntry> entries_;
    std::array<int, 2> selections_{kNoRow, kNoRow};
};

}  // namespace wavelon
