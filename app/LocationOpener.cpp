/*
 * Sorts locations into albums and everything else and hands them to the player. commandLineUris()
 * turns arguments into URIs and URLs that open() can take without a working directory. open()
 * loads albums into the playlist directly and passes the rest to the PathAdder, with a callback
 * that plays the first entry appended.
 */
#include "app/LocationOpener.h"

#include <sys/stat.h>

#include "core/AlbumCommands.h"
#include "core/OpenLocation.h"
#include "core/PlayInfo.h"
#include "platform/desktop/PathAdder.h"
#include "text/TextCaps.h"
#include "ui/AppContext.h"
#include "ui/MainWindowLink.h"
#include "ui/common/PlaylistAdds.h"
#include "ui/filelist/AlbumMessages.h"

namespace wavelon {

LocationOpener::LocationOpener(AppContext& context, PathAdder& adder)
    : context_(context), pathAdder_(adder) {}

void LocationOpener::open(const std::vector<std::string>& locations) {
    std::vector<std::string> albums;
    std::vector<QByteArray> others;
    for (const std::string& text : locations) {
        const OpenLocation location = classifyLocation(text, {});
        if (location.kind == OpenKind::Album) albums.push_back(location.location);
        if (location.kind == OpenKind::Media || location.kind == OpenKind::Stream)
            others.push_back(QByteArray::fromStdString(location.location));
    }
    // Tested before the list windows are made, so a call with nothing to open does not bring them
    // up.
    if (!context_.hasPlayer() || (albums.empty() && others.empty())) return;
    ensureListWindows(context_);
    bool albumLoaded = false;
    for (const std::string& album : albums) {
        const AlbumOpenResult result =
            openAlbum(context_.services().files, album, context_.playlist(), context_.player());
        // One loaded album is enough: a later one that fails does not clear the flag, and each
        // result is reported on its own.
        albumLoaded |= result == AlbumOpenResult::Loaded;
        reportAlbumProblem(context_.services().messages, nullptr, albumOpenMessage(result));
    }
    if (albumLoaded) showPlayLook();
    if (others.empty()) return;
    std::function<void(int)> playFirst;
    // After a loaded album playFirst stays empty, so the files are appended without taking over
    // from it.
    if (!albumLoaded) {
        playFirst = [this](int index) {
            // The adder decides when this runs, so the player is looked for again.
            if (!context_.hasPlayer()) return;
            showPlayLook();
            context_.player().playEntry(index);
        };
    }
    appendAsDrop(std::move(others), std::move(playFirst));
}

void LocationOpener::showPlayLook() {
    if (MainWindowLink* main = context_.mainWindow()) main->showCommandLook(TransportCommand::Play);
}

void LocationOpener::appendAsDrop(std::vector<QByteArray> paths,
                                  std::function<void(int)> firstAppended) {
    pathAdder_.add(std::move(paths), std::move(firstAppended));
}

std::vector<std::string> commandLineUris(const std::vector<std::string>& arguments,
                                         const std::string& workingDirectory,
                                         const std::function<void(const std::string&)>& report) {
    std::vector<std::string> uris;
    for (const std::string& argument : arguments) {
        const OpenLocation location = classifyLocation(argument, workingDirectory);
        struct stat info {};
        switch (location.kind) {
            case OpenKind::Stream:
                uris.push_back(location.location);
                break;
            case OpenKind::Album:
            case OpenKind::Media:
                if (::stat(location.location.c_str(), &info) == 0)
                    uris.push_back(fileUri(location.location));
                else
                    report("no such file or folder: " + shownText(argument));
                break;
            case OpenKind::Unsupported:
                report("cannot open: " + shownText(argument));
                break;
        }
    }
    return uris;
}

}  // namespace wavelon
