#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/AlbumFile.h"
#include "core/EntryPath.h"

namespace wavelon {

// What the player brings back from its last run.
struct SessionState {
    std::vector<EntryPath> entries;
    // the entry the player was at, -1 for none; always an index of `entries` or -1
    int currentEntry = -1;
    std::int32_t positionMs = 0;
    bool random = false;
    bool repeat = false;
    // 0..1000, the engine's volume in thousandths
    int volumePermille = 1000;
    bool muted = false;
    int skin = 2;
    bool playListShown = false;
    bool fileListShown = false;
    std::optional<std::pair<int, int>> mainPlace;

    bool operator==(const SessionState&) const = default;
};

// The session file: a first line naming the format, "key=value" lines, an empty line,
// then the play list as an album holds it. Lines end in CR LF. The count of entries
// is kept with the settings and the list ends with a line end, so a file cut short
// anywhere reads as damaged, never as a shorter list.
//
// Reads from consecutive pieces of the file, with bounded memory: the settings lines
// are capped, and the list goes through the album reader.
class SessionReader {
public:
    static constexpr std::size_t kMaxSettingBytes = 256;
    static constexpr std::size_t kMaxSettings = 64;

    // Returns false once more input cannot change the outcome.
    bool feed(std::string_view bytes);
    // The state read, or nullopt with why() telling what was wrong. Call once.
    std::optional<SessionState> finish();
    // One short English phrase for the log.
    const std::string& why() const { return why_; }

private:
    bool feedSettings(std::string_view& bytes);
    bool endSetting();
    bool takeSetting(std::string_view key, std::string_view value);
    bool fail(std::string why);

    SessionState state_;
    std::string line_;
    std::size_t settingLines_ = 0;
    bool inList_ = false;
    bool sawHeader_ = false;
    std::optional<std::size_t> entryCount_;
    AlbumReader album_;
    char lastListByte_ = '\n';
    bool listBytes_ = false;
    bool failed_ = false;
    std::string why_;
};

// Reads a whole session file held in memory.
std::optional<SessionState> readSessionState(std::string_view bytes, std::string* why = nullptr);

// The session file's text. Entries that cannot be album lines are left out (and the
// current entry's index follows), since reading them back would give other entries.
std::string writeSessionState(const SessionState& state);

}  // namespace wavelon
