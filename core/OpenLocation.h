#pragma once

// What one location handed to the player asks for: a command-line argument, a URI
// from the desktop's media controls or one passed on by a second start.

#include <string>
#include <string_view>

namespace wavelon {

enum class OpenKind {
    Album,        // a .wvl file: replaces the play list, as the album image opens it
    Media,        // a file, folder or list, appended as a drop appends it
    Stream,       // an http or https URL, kept as written
    Unsupported,  // another scheme, a remote file URI, a relative path with no base, or a
                  // path or URL longer than kMaxLocationBytes
};

struct OpenLocation {
    OpenKind kind = OpenKind::Unsupported;
    // the absolute path without ".", ".." or repeated "/" (Album, Media), the URL (Stream)
    std::string location;

    bool operator==(const OpenLocation&) const = default;
};

// "file://" URIs (no host or "localhost") give their percent-decoded path. A plain
// path is taken relative to workingDirectory (absolute); with an empty one, only
// absolute paths are taken. The album is told by its name's extension, in any case.
OpenLocation classifyLocation(std::string_view text, std::string_view workingDirectory);

// The "file://" URI of an absolute path: every byte but unreserved ones and "/"
// percent-encoded, so a name in any encoding survives the trip as text.
std::string fileUri(std::string_view absolutePath);

}  // namespace wavelon
