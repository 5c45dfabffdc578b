/*
 * Checks that a saved session survives being written and read back, and that damaged text is
 * refused whole. The text is a header line, key=value settings, then a folder line and a name line
 * for each entry, with CRLF line ends. SessionReader takes it in pieces through feed and gives its
 * result at finish, while readSessionState handles a complete text. A refused text yields no state
 * and a reason, never a partly filled state.
 */
#include "core/SessionState.h"

#include <gtest/gtest.h>

#include <string>

namespace wavelon {
namespace {

SessionState fullState() {
    SessionState s;
    // The name outside ASCII and the bare root folder test the text form. The damaged cases also
    // rely on "/" being the last folder, as they search for the last "/\r\n" to find where to cut.
    s.entries = {{"/music/a", "one.mp3"}, {"/music/b", "두 번째.ogg"}, {"/", "root.wav"}};
    s.currentEntry = 1;
    s.positionMs = 61234;
    s.random = true;
    s.volumePermille = 650;
    s.muted = true;
    s.skin = 0;
    s.playListShown = true;
    // The negative coordinate shows that a window place may lie left of the screen's origin,
    // unlike the playing position, where -5 is refused.
    s.mainPlace = std::pair{-40, 1200};
    return s;
}

TEST(SessionState, ComesBackAsWritten) {
    const SessionState s = fullState();
    // An empty optional never equals a state, so a refused read fails this check too.
    EXPECT_EQ(readSessionState(writeSessionState(s)), s);
    EXPECT_EQ(readSessionState(writeSessionState(SessionState{})), SessionState{});
}

TEST(SessionState, ReadsInAnyPieces) {
    const std::string text = writeSessionState(fullState());
    // Small pieces split CRLF pairs, keys and multi-byte characters at different points, so the
    // reader has to carry unfinished lines from one feed to the next.
    for (std::size_t piece : {1u, 2u, 3u, 7u}) {
        SessionReader reader;
        for (std::size_t at = 0; at < text.size(); at += piece)
            reader.feed(std::string_view(text).substr(at, piece));
        EXPECT_EQ(reader.finish(), fullState()) << "pieces of " << piece;
    }
}

TEST(SessionState, LeavesOutEntriesNoAlbumLineCanHold) {
    SessionState s = fullState();
    // A line break in the name would split it into two lines, so the writer leaves this entry out.
    // Three of the four entries remain, and the current index 2 must become 1 to stay on the same
    // song.
    s.entries.insert(s.entries.begin(), EntryPath{"/music", "line\nbreak.mp3"});
    s.currentEntry = 2;  // "두 번째.ogg"
    const std::optional<SessionState> back = readSessionState(writeSessionState(s));
    // Stops here if the read failed, as the next lines dereference the result.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->entries, fullState().entries);
    EXPECT_EQ(back->currentEntry, 1);
}

TEST(SessionState, KeepsEntriesWhoseFilesAreGone) {
    // the list is the user's: a file that went away is passed over when it is reached
    SessionState s;
    s.entries = {{"/no/such/folder", "gone.mp3"}};
    s.currentEntry = 0;
    EXPECT_EQ(readSessionState(writeSessionState(s)), s);
}

TEST(SessionState, PassesOverKeysItDoesNotKnow) {
    std::string text = writeSessionState(fullState());
    // Goes in right behind the header line, which puts the unknown key among the settings.
    text.insert(text.find("\r\n") + 2, "equalizer=flat\r\n");
    EXPECT_EQ(readSessionState(text), fullState());
}

struct Damaged {
    const char* name;
    std::string bytes;
};

// The damaged cases start from a text that reads well, so each refusal comes from the one change
// made.
std::string good() { return writeSessionState(fullState()); }

// Changes the first match only, and on a copy. The text must contain from: if find fails, replace
// throws std::out_of_range.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

class DamagedSession : public testing::TestWithParam<Damaged> {};

TEST_P(DamagedSession, ReadsAsNoState) {
    std::string why;
    EXPECT_FALSE(readSessionState(GetParam().bytes, &why));
    // The reason must be filled in for every kind of damage, whatever its wording.
    EXPECT_FALSE(why.empty());
}

// Texts with a NUL byte are given their length, or they would end at that byte. The limits sit
// just past the valid range where they can: current=3 with three entries, volume=1001 against a
// full 1000.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedSession,
    testing::Values(
        Damaged{"empty", ""},
        Damaged{"header_only", "Wavelon session 1\r\n"},
        Damaged{"foreign_album", "/music\r\none.mp3\r\n"},
        Damaged{"later_format", replaced(good(), "session 1", "session 2")},
        Damaged{"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        Damaged{"nul_in_settings", replaced(good(), "skin=0", std::string("sk\0n=0", 6))},
        Damaged{"nul_in_list", replaced(good(), "one.mp3", std::string("one\0.mp3", 8))},
        Damaged{"cut_in_settings", good().substr(0, good().find("skin="))},
        Damaged{"cut_in_a_name", good().substr(0, good().size() - 4)},
        Damaged{"cut_at_a_line_end", good().substr(0, good().rfind("/\r\n") + 3)},
        Damaged{"cut_after_a_pair", good().substr(0, good().rfind("/\r\n"))},
        Damaged{"more_entries_than_named", good() + "/x\r\ny.mp3\r\n"},
        Damaged{"no_count", replaced(good(), "entries=3\r\n", "")},
        Damaged{"count_beyond_a_list", replaced(good(), "entries=3", "entries=40000")},
        Damaged{"current_outside", replaced(good(), "current=1", "current=3")},
        Damaged{"negative_position", replaced(good(), "position=61234", "position=-5")},
        Damaged{"volume_above_full", replaced(good(), "volume=650", "volume=1001")},
        Damaged{"skin_unknown", replaced(good(), "skin=0", "skin=7")},
        Damaged{"flag_not_a_flag", replaced(good(), "random=1", "random=yes")},
        Damaged{"place_without_comma", replaced(good(), "-40,1200", "-40")},
        Damaged{"place_overflowing", replaced(good(), "-40,1200", "-40,99999999999")},
        Damaged{"setting_without_value", replaced(good(), "muted=1", "muted")},
        Damaged{"lone_cr", replaced(good(), "muted=1\r\n", "muted=1\rskin=1\r\n")},
        Damaged{"lf_only", replaced(good(), "muted=1\r\n", "muted=1\n")},
        Damaged{"overlong_setting", replaced(good(), "muted=1", "muted=" + std::string(300, '1'))},
        Damaged{"too_many_settings",
                replaced(good(), "muted=1\r\n", [] {
                    std::string many;
                    // Unknown keys are passed over one by one, but a hundred of them exceed what
                    // the reader accepts.
                    for (int i = 0; i < 100; ++i) many += "x" + std::to_string(i) + "=0\r\n";
                    return many;
                }())},
        Damaged{"huge_list", [] {
                    // The count is raised as well, so the text is not refused merely for having
                    // more than three entries; 40000 further pairs still overrun it.
                    std::string text = replaced(good(), "entries=3", "entries=32767");
                    for (int i = 0; i < 40000; ++i) text += "/d\r\nf.mp3\r\n";
                    return text;
                }()}),
    [](const testing::TestParamInfo<Damaged>& info) { return std::string(info.param.name); });

TEST(SessionState, StopsReadingAHugeFileOnceItIsDamaged) {
    SessionReader reader;
    reader.feed(good());
    // 64 KiB without any line end, sent after a complete session.
    const std::string more(1 << 16, 'x');
    // Counts the feeds that were accepted. The cap of 1000 ends the loop if feed never reports the
    // damage.
    int pieces = 0;
    while (reader.feed(more) && pieces < 1000) ++pieces;
    // the album reader refuses an overlong line within its first piece
    EXPECT_LT(pieces, 2);
    // Damage is lasting: the good session fed first does not come back at finish.
    EXPECT_FALSE(reader.finish());
}

}  // namespace
}  // namespace wavelon
