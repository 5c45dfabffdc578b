#pragma once

#include "core/FileList.h"
#include "platform/files/FileListBox.h"

namespace wavelon {

// A file browser list as the add commands read it: names and directory as the file
// system holds them, so that a name that is not valid UTF-8 still reaches its file.
class BrowserFileList final : public FileList {
public:
    explicit BrowserFileList(const FileListBox& list) : list_(list) {}

    int rowCount() const override { return list_.ListCount(); }
    std::string name(int i) const override { return list_.nameBytes(i).toStdString(); }
    bool selected(int i) const override { return list_.Selected(i); }
    std::string path() const override { return list_.pathBytes().toStdString(); }

private:
    const FileListBox& list_;
};

}  // namespace wavelon
