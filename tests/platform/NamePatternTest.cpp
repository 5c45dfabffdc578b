/*
 * Checks how NamePattern matches a file name against a list of patterns separated by semicolons,
 * where one matching pattern is enough and case does not count. A table of names runs through both
 * lists that the browser windows use, and the single tests after it cover "?", backtracking,
 * brackets and empty parts.
 */
#include "platform/files/NamePattern.h"

#include <gtest/gtest.h>

namespace wavelon {
namespace {

// "*.mp*" is open at its end while "*.mid" is not, so clip.mpeg matches and x.midi does not.
const QString kRegistrationPattern =
    QStringLiteral("*.mp*;*.wma;*.wav;*.ra;*.rm;*.mid;*.rmi;*.rmm");
const QString kDirectoryAddPattern = QStringLiteral("*.mp*;*.wav;*.mid;*.rmi;*.ra;*.rm");

// One file name with the answer expected from each of the two lists.
struct PatternCase {
    const char* name;
    bool registration;  // matches the file registration window's eight patterns
    bool directoryAdd;  // matches the directory add window's six patterns
};

class BrowserPatterns : public ::testing::TestWithParam<PatternCase> {};

// Each name is tried on both lists: song.wma matches the first through *.wma and fails on the
// second, which has no such part. The name is printed on failure because the case number alone
// says little.
TEST_P(BrowserPatterns, MatchAnyPatternIgnoringCase) {
    const PatternCase& c = GetParam();
    const QString name = QString::fromUtf8(c.name);
    EXPECT_EQ(NamePattern(kRegistrationPattern).matches(name), c.registration) << c.name;
    EXPECT_EQ(NamePattern(kDirectoryAddPattern).matches(name), c.directoryAdd) << c.name;
}

// "*" runs over dots as well, so "*.mp*" also takes song.mp3.txt and mix.mpx.ogg.
INSTANTIATE_TEST_SUITE_P(
    FileTypes, BrowserPatterns,
    ::testing::Values(PatternCase{"song.mp3", true, true}, PatternCase{"SONG.MP3", true, true},
                      PatternCase{"clip.mpeg", true, true}, PatternCase{"a.mp", true, true},
                      PatternCase{"song.wma", true, false}, PatternCase{"song.WMA", true, false},
                      PatternCase{"tune.rmm", true, false}, PatternCase{"tune.rm", true, true},
                      PatternCase{"tune.Ra", true, true}, PatternCase{"x.rmi", true, true},
                      PatternCase{"x.mid", true, true}, PatternCase{"x.midi", false, false},
                      PatternCase{"song.mp3.txt", true, true}, PatternCase{"mp3", false, false},
                      PatternCase{"노래.MP3", true, true}, PatternCase{"x.wav.bak", false, false},
                      PatternCase{"mix.mpx.ogg", true, true},
                      PatternCase{".hidden.wav", true, true}));

// track.ogg has no character for the "?" and track12.ogg has one too many. A Korean syllable
// counts as one character, not as its three UTF-8 bytes.
TEST(NamePattern, QuestionMarkIsExactlyOneCharacter) {
    const NamePattern pattern(QStringLiteral("track?.ogg"));
    EXPECT_TRUE(pattern.matches(QStringLiteral("track1.ogg")));
    EXPECT_TRUE(pattern.matches(QStringLiteral("track가.ogg")));
    EXPECT_FALSE(pattern.matches(QStringLiteral("track.ogg")));
    EXPECT_FALSE(pattern.matches(QStringLiteral("track12.ogg")));
}

TEST(NamePattern, StarBacktracksAcrossRepeatedParts) {
    // The last "*" has to run over the second b to reach the final c. In the second name the only
    // c comes before the b, so nothing is left to match the end.
    const NamePattern pattern(QStringLiteral("*a*b*c"));
    EXPECT_TRUE(pattern.matches(QStringLiteral("xxaxxbxxbxxc")));
    EXPECT_FALSE(pattern.matches(QStringLiteral("xxaxxcxxb")));
}

// In a shell pattern "[live]" would stand for one of the letters l, i, v or e, and l.mp3 would
// match.
TEST(NamePattern, BracketsAreOrdinaryCharacters) {
    EXPECT_TRUE(
        NamePattern(QStringLiteral("[live]*.mp3")).matches(QStringLiteral("[live] set.mp3")));
    EXPECT_FALSE(NamePattern(QStringLiteral("[live]*.mp3")).matches(QStringLiteral("l.mp3")));
}

TEST(NamePattern, EmptyPartsAndBlanksAreSkipped) {
    // Splits into " *.wav ", an empty part, "*.mid" and another empty part. The blanks around
    // *.wav are dropped, and the empty parts match nothing.
    const NamePattern pattern(QStringLiteral(" *.wav ;;*.mid;"));
    EXPECT_TRUE(pattern.matches(QStringLiteral("a.wav")));
    EXPECT_TRUE(pattern.matches(QStringLiteral("a.mid")));
    EXPECT_FALSE(pattern.matches(QStringLiteral("a.mp3")));
    // An empty pattern matches no name, rather than every name.
    EXPECT_FALSE(NamePattern(QString()).matches(QStringLiteral("a.wav")));
}

}  // namespace
}  // namespace wavelon
