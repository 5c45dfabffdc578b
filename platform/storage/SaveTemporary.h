#pragma once

#include <string>

namespace wavelon {

// The hidden file a save writes beside its target before renaming it into place, named
// after the saving process so that a later save can tell a live save's file from one
// left behind by a save that was killed.
class SaveTemporary {
public:
    // Creates a new, empty temporary file in the folder open as `folderFd`, with the
    // permissions a new file gets (0666 less the umask). Returns its descriptor and sets
    // `name`, or -1 with errno set.
    static int create(int folderFd, std::string& name);

    // Removes from the folder the temporary files of saves whose process is gone. Files
    // of a running process, of another user or of another kind are left alone.
    static void removeLeftovers(int folderFd);
};

}  // namespace wavelon
