#include "tests/ui/main/FrmRealFixture.h"
#include "text/TextCaps.h"

namespace wavelon::testing {
namespace {

// "노래 똠.mp3" in the Korean legacy code page (CP949); the last syllable's second byte is
// a letter
const char* const kLegacyName = "\xb3\xeb\xb7\xa1 \x8c\x63.mp3";

// The info line carries the entry's name when the clip has no title: each step of the
// scroll shows the name in Hangul, never half a character or a replacement mark.
TEST_F(FrmRealTest, Marquee_ShowsALegacyNameInHangulAtEveryStep) {
    addEntries({kLegacyName});
    click(c().ImgPlay);
    EXPECT_EQ(ui.engine.pathsSet(), std::vector<std::string>{std::string("/music/") + kLegacyName});
    ui.engine.raiseClipOpened();
    EXPECT_NE(c().LblIndex->text().indexOf(QStringLiteral("1. 노래 똠.mp3")), -1) << lblIndex();

    const QString line = c().LblIndex->text();
    for (int step = 0; step < 3 * line.size(); ++step) {
        window->Timer1_Timer();
        for (const QString& shown :
             {c().LblIndex->text(), window->windowTitle(), c().LblIndex->toolTip()}) {
            ASSERT_FALSE(shown.contains(QChar::ReplacementCharacter)) << step;
            ASSERT_EQ(shown.size(), line.size()) << step;
        }
    }
}

// A title of megabytes: the label, caption and tooltip hold a line of a few thousand
// characters, and the label draws only its head.
TEST_F(FrmRealTest, Marquee_AHugeTitleKeepsTheLabelsTextBounded) {
    addEntries({"a.mp3"});
    click(c().ImgPlay);
    ui.engine.title = std::string(4 << 20, 'x');
    ui.engine.raiseClipOpened();
    window->Timer1_Timer();
    for (const QString& shown :
         {c().LblIndex->text(), window->windowTitle(), c().LblIndex->toolTip()})
        EXPECT_LE(shown.size(), qsizetype(2 * kMaxShownCodePoints));
    EXPECT_LT(c().LblIndex->paintedLength(), 200);
}

}  // namespace
}  // namespace wavelon::testing
