/*
 * Reads and writes a session as text: a header line, key=value settings, an empty line, then the
 * play list as pairs of directory and file name lines. SessionReader accepts the bytes in pieces
 * cut anywhere: feedSettings gathers a line, endSetting acts on it, and from the empty line on
 * inList_ sends the bytes to album_. The first failure sticks and makes later calls fail too.
 * finish comes after the last piece, checks the list against the settings and hands the state out.
 */
#include "core/SessionState.h"

#include <algorithm>
#include <charconv>

#include "core/Playlist.h"

namespace wavelon {

namespace {

// endSetting compares the whole line, so changing this text makes files already written
// unreadable.
constexpr std::string_view kHeader = "Wavelon session 1";

// The number must fill the whole text: "12x" fails because parsing stops before the x, and empty
// text fails too. On failure out keeps its value.
template <typename Number>
bool parseNumber(std::string_view text, Number& out, Number low, Number high) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return false;
    out = value;
    return true;
}

bool parseFlag(std::string_view text, bool& out) {
    if (text != "0" && text != "1") return false;
    out = text == "1";
    return true;
}

bool parsePlace(std::string_view text, std::optional<std::pair<int, int>>& out) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return false;
    // far beyond any screen, yet never near overflowing a coordinate sum
    constexpr int kFar = 1 << 20;
    // Filled apart from out, so a bad second number leaves no half-set place. "-8,120" gives -8
    // and 120; "1,2,3" fails, as ",3" is left over.
    std::pair<int, int> place;
    if (!parseNumber(text.substr(0, comma), place.first, -kFar, kFar) ||
        !parseNumber(text.substr(comma + 1), place.second, -kFar, kFar))
        return false;
    out = place;
    return true;
}

}  // namespace

// Keeps the first reason, the one nearest the cause, and returns false so that callers can return
// its result directly.
bool SessionReader::fail(std::string why) {
    if (!failed_) why_ = std::move(why);
    failed_ = true;
    return false;
}

// A key given twice keeps its later value, and a missing one leaves the state as it was; only
// "entries" is required, by endSetting.
bool SessionReader::takeSetting(std::string_view key, std::string_view value) {
    SessionState& s = state_;
    bool ok = true;
    if (key == "entries") {
        std::size_t count = 0;
        ok = parseNumber<std::size_t>(value, count, 0, Playlist::kMaxEntries);
        if (ok) entryCount_ = count;
    } else if (key == "current") {
        // Checked here only against the largest list possible; the real length is known in finish.
        ok = parseNumber(value, s.currentEntry, -1, Playlist::kMaxEntries - 1);
    } else if (key == "position") {
        ok = parseNumber<std::int32_t>(value, s.positionMs, 0, INT32_MAX);
    } else if (key == "random") {
        ok = parseFlag(value, s.random);
    } else if (key == "repeat") {
        ok = parseFlag(value, s.repeat);
    } else if (key == "volume") {
        ok = parseNumber(value, s.volumePermille, 0, 1000);
    } else if (key == "muted") {
        ok = parseFlag(value, s.muted);
    } else if (key == "skin") {
        ok = parseNumber(value, s.skin, 0, 2);
    } else if (key == "playlist-window") {
        ok = parseFlag(value, s.playListShown);
    } else if (key == "files-window") {
        ok = parseFlag(value, s.fileListShown);
    } else if (key == "main-window") {
        ok = parsePlace(value, s.mainPlace);
    }
    // a key of a later version is passed over: its file still holds this one's keys
    return ok || fail("a bad value for " + std::string(key));
}

bool SessionReader::endSetting() {
    const std::string line = std::move(line_);
    // A moved-from string has no specified content, so it is cleared before the next line is
    // gathered.
    line_.clear();
    if (!sawHeader_) {
        sawHeader_ = true;
        return line == kHeader || fail("not a session file");
    }
    if (line.empty()) {
        // finish reads entryCount_ unchecked once inList_ is set, so the list may not begin
        // without it.
        if (!entryCount_) return fail("no count of entries");
        inList_ = true;
        return true;
    }
    // Unknown keys count too, which bounds the settings whatever they are called.
    if (++settingLines_ > kMaxSettings) return fail("too many settings");
    // The first '=' divides the line; later ones belong to the value.
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) return fail("a setting without a value");
    return takeSetting(std::string_view(line).substr(0, equals),
                       std::string_view(line).substr(equals + 1));
}

// Takes what it reads off the front of bytes, so that after the empty line the caller's view
// begins exactly at the play list.
bool SessionReader::feedSettings(std::string_view& bytes) {
    while (!inList_ && !bytes.empty()) {
        const char c = bytes.front();
        bytes.remove_prefix(1);
        if (c == '\r') {
            // only CR LF ends a setting: the writer writes nothing else
            if (bytes.empty() || bytes.front() != '\n') {
                if (bytes.empty()) {
                    line_.push_back(c);  // the LF may come with the next piece
                    continue;
                }
                return fail("a broken line end");
            }
            bytes.remove_prefix(1);
            if (!endSetting()) return false;
        } else if (c == '\n') {
            // Reached only when the CR ended the piece before: "volume=500\r" and then "\n" keeps
            // the CR in line_, and it is taken off here.
            if (line_.empty() || line_.back() != '\r') return fail("a broken line end");
            line_.pop_back();
            if (!endSetting()) return false;
        } else if (c == '\0') {
            return fail("a NUL byte");
        } else {
            // A CR held over from the last piece was followed by something other than LF.
            if (!line_.empty() && line_.back() == '\r') return fail("a broken line end");
            if (line_.size() >= kMaxSettingBytes) return fail("an overlong setting");
            line_.push_back(c);
        }
    }
    return true;
}

bool SessionReader::feed(std::string_view bytes) {
    if (failed_) return false;
    if (!inList_ && !feedSettings(bytes)) return false;
    // Nothing is left when the piece ended within the settings or right at the empty line.
    if (bytes.empty()) return true;
    listBytes_ = true;
    lastListByte_ = bytes.back();
    if (!album_.feed(bytes)) return fail("a damaged play list");
    return true;
}

std::optional<SessionState> SessionReader::finish() {
    if (failed_) return std::nullopt;
    if (!inList_) {
        fail(sawHeader_ || !line_.empty() ? "cut short in its settings" : "empty");
        return std::nullopt;
    }
    // A cut inside the last file name could leave the count of entries right, so the missing line
    // end is what gives it away. An empty list has no bytes and passes.
    if (listBytes_ && lastListByte_ != '\n') {
        fail("cut short in its play list");
        return std::nullopt;
    }
    AlbumReadResult list = album_.finish();
    if (list.failed) {
        fail("a damaged play list");
        return std::nullopt;
    }
    if (list.entries.size() != *entryCount_) {
        fail("a play list of another length than it names");
        return std::nullopt;
    }
    state_.entries = std::move(list.entries);
    // The cast keeps the comparison signed: -1, for no current entry, would otherwise turn into a
    // huge number. With 3 entries, -1 to 2 pass.
    if (state_.currentEntry >= static_cast<int>(state_.entries.size())) {
        fail("a current entry outside the list");
        return std::nullopt;
    }
    // Moves the state out, so a reader gives its result once.
    return std::move(state_);
}

std::optional<SessionState> readSessionState(std::string_view bytes, std::string* why) {
    SessionReader reader;
    // The result can be ignored, as finish reports an earlier failure again.
    reader.feed(bytes);
    std::optional<SessionState> state = reader.finish();
    if (why) *why = reader.why();
    return state;
}

std::string writeSessionState(const SessionState& state) {
    // Built before the settings, because they name the count and the current row, which depend on
    // the entries left out.
    std::string list;
    std::size_t count = 0;
    int current = -1;
    for (std::size_t i = 0; i < state.entries.size(); ++i) {
        const EntryPath& entry = state.entries[i];
        // An entry that cannot stand as album lines is skipped, and the current row moves with the
        // rest: with row 0 skipped, current 2 is written as 1. If the current entry itself is
        // skipped, current stays -1 and the position is written as 0.
        if (!isAlbumLine(entry.directory) || !isAlbumLine(entry.fileName)) continue;
        if (static_cast<int>(i) == state.currentEntry) current = static_cast<int>(count);
        list.append(entry.directory).append("\r\n").append(entry.fileName).append("\r\n");
        ++count;
    }
    std::string text(kHeader);
    text.append("\r\n");
    const auto line = [&text](std::string_view key, const std::string& value) {
        text.append(key).append("=").append(value).append("\r\n");
    };
    const auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
    line("entries", std::to_string(count));
    line("current", std::to_string(current));
    line("position", std::to_string(current >= 0 ? state.positionMs : 0));
    line("random", flag(state.random));
    line("repeat", flag(state.repeat));
    // Held to the range takeSetting accepts, since one value outside it would make the reader
    // refuse the whole file.
    line("volume", std::to_string(std::clamp(state.volumePermille, 0, 1000)));
    line("muted", flag(state.muted));
    line("skin", std::to_string(std::clamp(state.skin, 0, 2)));
    line("playlist-window", flag(state.playListShown));
    line("files-window", flag(state.fileListShown));
    if (state.mainPlace)
        line("main-window", std::to_string(state.mainPlace->first) + "," +
                                std::to_string(state.mainPlace->second));
    // Written even when no entries follow, as the reader reaches the list only through this empty
    // line.
    text.append("\r\n").append(list);
    return text;
}

}  // namespace wavelon
