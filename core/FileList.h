#pragma once

#include <string>

namespace wavelon {

// A file browser list as the add commands read it.
class FileList {
public:
    virtual ~FileList() = default;

    virtual int rowCount() const = 0;
    // The file name in row i (no directory).
    virtual std::string name(int i) const = 0;
    virtual bool selected(int i) const = 0;
    // The directory the list shows: "/" for the root, otherwise without trailing "/".
    virtual std::string path() const = 0;
};

}  // namespace wavelon
