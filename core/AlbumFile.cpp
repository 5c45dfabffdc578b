/*
 * Converts between album text and pairs of directory and file name. Bytes go through feed, which
 * gathers a line across pieces, and endLine, which keeps one line as the directory and joins the
 * next to it. finish closes the last line and hands the pairs over. Reader and writer share one
 * test for the bytes a line may not hold.
 */
#include "core/AlbumFile.h"

#include "core/Playlist.h"

namespace wavelon {

namespace {

bool isSpecial(char c) { return c == '\r' || c == '\n' || c == '\0'; }

}  // namespace

// Drops the half-read pair but keeps the finished entries for finish to return.
bool AlbumReader::fail() {
    failed_ = true;
    line_.clear();
    directory_.clear();
    return false;
}

void AlbumReader::endLine() {
    // A flag marks the pending directory because an empty line is a line too.
    if (!haveDirectory_) {
        directory_ = std::move(line_);
        haveDirectory_ = true;
    } else {
        entries_.push_back({std::move(directory_), std::move(line_)});
        directory_.clear();
        haveDirectory_ = false;
    }
    line_.clear();
}

bool AlbumReader::feed(std::string_view bytes) {
    std::size_t pos = 0;
    while (!failed_ && pos < bytes.size()) {
        const char c = bytes[pos];
        // The CR already ended the line, so this LF adds none. The flag outlives the call, so a CR
        // LF split between two pieces counts once; testing it before the entry limit lets a full
        // list end in CR LF.
        if (afterCarriageReturn_) {
            afterCarriageReturn_ = false;
            if (c == '\n') {  // the second half of CR LF
                ++pos;
                continue;
            }
        }
        // a full list followed by anything: the next entry would not fit
        if (entries_.size() == static_cast<std::size_t>(Playlist::kMaxEntries)) {
            return fail();
        }
        if (c == '\r') {
            endLine();
            afterCarriageReturn_ = true;
            ++pos;
        } else if (c == '\n') {
            endLine();
            ++pos;
        } else if (c == '\0') {
            return fail();
        } else {
            std::size_t end = pos;
            while (end < bytes.size() && !isSpecial(bytes[end])) {
                ++end;
            }
            // line_ may hold bytes from earlier pieces: 4000 kept plus 97 new make 4097 and fail.
            if (line_.size() + (end - pos) > kMaxLineBytes) {
                return fail();
            }
            line_.append(bytes.substr(pos, end - pos));
            pos = end;
        }
    }
    return !failed_;
}

AlbumReadResult AlbumReader::finish() {
    if (!failed_) {
        if (!line_.empty()) {
            endLine();
        }
        if (haveDirectory_) {  // a directory line without its file name
            fail();
        }
    }
    return {std::move(entries_), failed_};
}

AlbumReadResult readAlbum(std::string_view bytes) {
    AlbumReader reader;
    reader.feed(bytes);
    return reader.finish();
}

bool isAlbumLine(std::string_view text) {
    if (text.size() > AlbumReader::kMaxLineBytes) {
        return false;
    }
    for (const char c : text) {
        if (isSpecial(c)) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> writeAlbum(const Playlist& playlist) {
    std::string text;
    for (int i = 0; i < playlist.count(); ++i) {
        const std::string& directory = playlist.directory(i);
        const std::string& fileName = playlist.fileName(i);
        if (!isAlbumLine(directory) || !isAlbumLine(fileName)) {
            return std::nullopt;
        }
        text.append(directory).append("\r\n").append(fileName).append("\r\n");
    }
    return text;
}

}  // namespace wavelon
