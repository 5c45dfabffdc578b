#pragma once

#include <QByteArray>

#include <functional>
#include <string>
#include <vector>

namespace wavelon {

class AppContext;
class PathAdder;

// Opens what the command line, a second start or the desktop's media controls hand
// the player ("file://" URIs, absolute paths, URLs): albums as the album image opens
// them, then everything else appended as one drop, whose first entry starts playing
// unless an album was loaded. What cannot be opened is passed over.
class LocationOpener {
public:
    LocationOpener(AppContext& context, PathAdder& adder);

    void open(const std::vector<std::string>& locations);

private:
    // What starts playing here shows on the play image, as the command it stands for.
    void showPlayLook();
    // The one way in to the drop path.
    void appendAsDrop(std::vector<QByteArray> paths, std::function<void(int)> firstAppended);

    AppContext& context_;
    PathAdder& pathAdder_;
};

// The command line's locations as "file://" URIs (relative paths taken from
// workingDirectory) and URLs. A location that is missing or of a scheme the player
// cannot open is reported through `report` and left out.
std::vector<std::string> commandLineUris(const std::vector<std::string>& arguments,
                                         const std::string& workingDirectory,
                                         const std::function<void(const std::string&)>& report);

}  // namespace wavelon
