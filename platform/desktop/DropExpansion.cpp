/*
 * Works through a queue of paths and URLs from the front, and whatever a folder or list yields is
 * pushed back at the front, so it comes out in its parent's place. Each step takes items until its
 * quota is used, one of them costs real work, or the queue runs dry. A remote list splits over two
 * steps: one starts the fetch and a later one, after the answer has arrived, turns it into queue
 * items. Between those the queue stands still, which keeps the order of the drop.
 */
#include "platform/desktop/DropExpansion.h"

#include <sys/stat.h>

#include <QUrl>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string_view>

#include "core/DropList.h"
#include "core/RemoteList.h"
#include "platform/files/DirectoryReader.h"
#include "platform/files/FsPath.h"
#include "platform/storage/PosixFileStore.h"
#include "text/LegacyCodePage.h"
#include "text/PlainText.h"
#include "text/TextCaps.h"

namespace wavelon {

namespace {

// Bounds the cheap items only; an expensive one ends its step at once. For 300 plain files that
// match the pattern, the first step takes 256 and the second the other 44.
constexpr int kPathsPerStep = 256;
// a play list is a few kilobytes; anything this large is not one
constexpr std::size_t kMaxListBytes = 8 * 1024 * 1024;

enum class Kind { Missing, Folder, File, Other };

// stat follows symbolic links, so a link to a folder counts as a folder and a link whose target is
// gone as missing.
Kind kindOf(const QByteArray& path) {
    struct stat info {};
    if (::stat(path.constData(), &info) != 0) return Kind::Missing;
    if (S_ISDIR(info.st_mode)) return Kind::Folder;
    return S_ISREG(info.st_mode) ? Kind::File : Kind::Other;
}

// realpath allocates its result with malloc, hence the free. If the path cannot be resolved, it
// stands for itself.
QByteArray realPath(const QByteArray& path) {
    const std::unique_ptr<char, void (*)(void*)> resolved(::realpath(path.constData(), nullptr),
                                                          std::free);
    return resolved ? QByteArray(resolved.get()) : path;
}

EntryPath entryOf(const QByteArray& cleanPath) {
    return EntryPath{fspath::parent(cleanPath).toStdString(),
                     fspath::lastName(cleanPath).toStdString()};
}

// Split at the last "/", so that directory + "/" + name gives the URL back. An album
// keeps its two lines an entry: the directory line holds the URL up to its last "/",
// the name line the rest, and opening the album joins them into the same URL again.
EntryPath streamEntryOf(const QByteArray& url) {
    // For a URL ending in "live/one", the directory ends in "live" and the name is "one"; one that
    // ends in "/" gets an empty name.
    const qsizetype slash = url.lastIndexOf('/');
    return EntryPath{url.left(slash).toStdString(), url.mid(slash + 1).toStdString()};
}

}  // namespace

DropExpansion::DropExpansion(std::vector<QByteArray> droppedPaths, NamePattern pattern,
                             MediaCheck decodable, RemoteListFetcher fetchList)
    : pattern_(std::move(pattern)),
      decodable_(std::move(decodable)),
      fetchList_(std::move(fetchList)) {
    for (const QByteArray& path : droppedPaths) {
        // cleaning would fold the "//" of a URL
        pending_.push_back(
            Item{isStreamUrl(path.toStdString()) ? path : fspath::clean(path), Origin::Dropped});
    }
}

bool DropExpansion::step(std::vector<EntryPath>& out) {
    // While the answer is still empty, return true without touching the queue, so that later items
    // cannot overtake the list's entries.
    if (fetch_) {
        if (!*answer_) return true;
        takeAnswer();
    }
    for (int looked = 0; looked < kPathsPerStep && !pending_.empty(); ++looked) {
        // Taken off the queue before take() runs, because take() may push the item's contents onto
        // the same front.
        const Item item = std::move(pending_.front());
        pending_.pop_front();
        if (take(item, out)) break;
    }
    return !finished();
}

// Entries of a remote list are fetched further only by their name; asking the server about the
// rest would cost a request for each station.
bool DropExpansion::fetchesList(const Item& item) const {
    if (!fetchList_ || item.asStream) return false;
    const std::string url = item.path.toStdString();
    if (remoteListKindByName(url) != DropListKind::None) return true;
    // what the server says it holds is asked only for what the user gave
    return item.origin == Origin::Dropped &&
           !pattern_.matches(QUrl(QString::fromStdString(url)).fileName());
}

// The callback holds its own share of the answer slot and a copy of wake_, so it needs nothing
// from this object when it runs. A wake set after this point does not reach the fetch under way.
void DropExpansion::startFetch(const Item& item) {
    fetching_ = item;
    answer_ = std::make_shared<std::optional<RemoteAnswer>>();
    fetch_ =
        fetchList_(item.path.toStdString(), [answer = answer_, wake = wake_](RemoteAnswer given) {
            *answer = std::move(given);
            if (wake) wake();
        });
}

// Called only once the slot is filled. The fetch is released first, leaving room for the next one,
// which may start within the same step.
void DropExpansion::takeAnswer() {
    fetch_.reset();
    const RemoteAnswer answer = std::move(**answer_);
    answer_.reset();
    const Item item = std::move(fetching_);
    const std::string url = item.path.toStdString();
    Item stream = item;
    stream.asStream = true;
    switch (answer.outcome) {
        case RemoteAnswer::Outcome::Failed:
            std::fprintf(stderr, "wavelon: cannot fetch %s: %s\n", url.c_str(),
                         answer.error.c_str());
            // listed as given, so the user sees it and playing it names what failed; a
            // station only asked about is still the user's to try
            pending_.push_front(stream);
            return;
        case RemoteAnswer::Outcome::NotList:
            pending_.push_front(stream);
            return;
        case RemoteAnswer::Outcome::List:
            break;
    }
    if (isHlsPlaylist(answer.body)) {
        pending_.push_front(stream);
        return;
    }
    // Copied rather than extended in place, because sibling entries share the old chain. If list A
    // names lists B and C, B's entries carry A, B and C's carry A, C.
    auto chain = std::make_shared<std::vector<std::string>>(
        item.chain ? *item.chain : std::vector<std::string>{});
    chain->push_back(url);
    const std::vector<RemoteEntry> entries =
        readRemoteList(answer.kind, answer.body, answer.url, *chain, cp949ToUtf8);
    // Walked backwards because each push goes to the very front: pushing c, b, a leaves a, b, c
    // ahead of what was already waiting.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        Item entry{QByteArray::fromStdString(it->url), Origin::RemoteList};
        entry.asStream = !it->isList;
        entry.chain = chain;
        pending_.push_front(std::move(entry));
    }
}

// A true result ends the current step, whether or not an entry was appended; false lets the step
// go on to the next item.
bool DropExpansion::take(const Item& item, std::vector<EntryPath>& out) {
    if (!fitsLocation(std::string_view(item.path.constData(), std::size_t(item.path.size()))))
        return false;
    // The folder listing has already told the type, so no stat is spent on such a file.
    if (item.knownFile) {
        if (!item.matched) return takeUnmatched(item, out);
        out.push_back(entryOf(item.path));
        return false;
    }
    if (item.origin != Origin::Folder && isStreamUrl(item.path.toStdString())) {
        if (fetchesList(item)) {
            startFetch(item);
            return true;
        }
        out.push_back(streamEntryOf(item.path));
        return false;
    }
    const QByteArray name = fspath::lastName(item.path);
    switch (kindOf(item.path)) {
        case Kind::Folder:
            // Lists do not open folders, so this entry is consumed without result.
            if (item.origin == Origin::List) return false;
            expandFolder(item.path);
            return true;
        case Kind::File:
            if (dropListKind(name.toStdString()) != DropListKind::None) {
                // Only a list dropped directly is opened; one found in a folder or named in
                // another list is passed over.
                if (item.origin != Origin::Dropped) return false;
                expandList(item.path);
                return true;
            }
            if (item.origin == Origin::List || pattern_.matches(fspath::display(name))) {
                out.push_back(entryOf(item.path));
                return false;
            }
            return takeUnmatched(item, out);
        case Kind::Missing:
        case Kind::Other:
            break;
    }
    return false;
}

void DropExpansion::expandFolder(const QByteArray& path) {
    // Keyed by the real path, so a link pointing back to a parent folder ends here instead of
    // expanding forever.
    if (!foldersRead_.insert(realPath(path)).second) return;
    const std::optional<DirectoryContent> content = readDirectory(path);
    if (!content) return;
    std::vector<ListedName> names;
    // each regular file, and whether it matched the pattern
    std::map<QByteArray, bool> files;
    for (const ListedName& folder : content->directories) {
        if (!fspath::isHiddenName(folder.bytes)) names.push_back(folder);
    }
    for (const ListedName& file : content->files) {
        if (fspath::isHiddenName(file.bytes)) continue;
        const bool matched = pattern_.matches(file.text);
        // With no check to ask later, an unmatched file is left out now and never enters the
        // queue.
        if (!matched && !decodable_) continue;
        names.push_back(file);
        files.emplace(file.bytes, matched);
    }
    sortNames(names);
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        // Names not in the map are sub-folders. They are queued without knownFile, so take() looks
        // at them and expands them when their turn comes.
        const auto file = files.find(it->bytes);
        const bool isFile = file != files.end();
        pending_.push_front(
            Item{fspath::join(path, it->bytes), Origin::Folder, isFile, isFile && file->second});
    }
}

// Returns true even for a file the check refuses, since the time is spent either way.
bool DropExpansion::takeUnmatched(const Item& item, std::vector<EntryPath>& out) {
    if (!decodable_) return false;
    if (decodable_(item.path)) out.push_back(entryOf(item.path));
    return true;
}

void DropExpansion::expandList(const QByteArray& path) {
    // read without waiting: a list swapped for a FIFO since it was looked at is refused
    std::string bytes;
    bool tooLong = false;
    const ReadEnd end = PosixFileStore().read(path.toStdString(), [&](std::string_view part) {
        // Tested before appending, so the buffer never grows past the limit; returning false
        // declines the rest.
        tooLong = bytes.size() + part.size() > kMaxListBytes;
        if (!tooLong) bytes.append(part);
        return !tooLong;
    });
    // A list that was cut short or failed to read gives no entries at all, rather than its first
    // part.
    if (end != ReadEnd::Done || tooLong) return;
    const std::vector<std::string> entries =
        readDropList(dropListKind(fspath::lastName(path).toStdString()), bytes,
                     fspath::parent(path).toStdString(), cp949ToUtf8);
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        pending_.push_front(Item{QByteArray::fromStdString(*it), Origin::List});
}

}  // namespace wavelon
