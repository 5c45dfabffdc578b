#include "tests/ui/filelist/MusicFolder.h"
#include "tests/ui/playlist/ListWindowsFixture.h"

#include "platform/controls/ImageControl.h"
#include "platform/files/DirListBox.h"
#include "platform/files/DisplayText.h"
#include "platform/files/FileListBox.h"

namespace wavelon::testing {
namespace {

// "노래.mp3" and "똠방.wav" in the Korean legacy code page (CP949)
const QByteArray kLegacyName("\xb3\xeb\xb7\xa1.mp3");
const QByteArray kExtendedName("\x8c\x63\xb9\xe6.wav");

TEST(DisplayText, ReadsBytesThatAreNotUtf8AsTheKoreanCodePage) {
    const struct {
        QByteArray bytes;
        QString shown;
    } cases[] = {
        {"", ""},
        {"plain.mp3", "plain.mp3"},
        {QByteArray("노래.mp3"), QStringLiteral("노래.mp3")},  // UTF-8 stays UTF-8
        {kLegacyName, QStringLiteral("노래.mp3")},
        {kExtendedName, QStringLiteral("똠방.wav")},
        // a UTF-8 line that carries a CP949 name
        {QByteArray("곡 명 - 1. ") + kLegacyName + QByteArray("  [만든이:홍길동]"),
         QStringLiteral("곡 명 - 1. 노래.mp3  [만든이:홍길동]")},
        // neither: replacement marks, the rest kept
        {QByteArray("caf\xe9 \xff.mp3"), QString::fromUtf8("caf\xe9 \xff.mp3")},
        {QByteArray("\xb3"), QString(QChar::ReplacementCharacter)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(displayText(c.bytes), c.shown) << c.bytes.toHex().toStdString();
}

class LegacyNameDisplayTest : public ListWindowsTest {
protected:
    LegacyNameDisplayTest() {
        folder.files({"a.mp3", kLegacyName});
        registration().Dir().setPathBytes(folder.root());
    }

    MusicFolder folder;
};

// Shown in Hangul in the file list and both play lists, while the bytes reach the play
// list and the engine unchanged, so the file still plays.
TEST_F(LegacyNameDisplayTest, ShowsHangulAndKeepsTheBytes) {
    FileListBox& files = registration().Filelist();
    ASSERT_EQ(files.ListCount(), 2);
    EXPECT_EQ(files.List(1), QStringLiteral("노래.mp3"));
    EXPECT_EQ(files.nameBytes(1), kLegacyName);

    files.setSelected(1, true);
    emit registration().findChild<ImageControl*>("ImgOne")->click();
    waitForAdds();
    ASSERT_EQ(ui.playlist.count(), 1);
    EXPECT_EQ(ui.playlist.fileName(0), kLegacyName.toStdString());
    EXPECT_EQ(rows(playList().list1()), QStringList{QStringLiteral("1. 노래.mp3")});
    EXPECT_EQ(rows(registration().ListInfo()), QStringList{QStringLiteral("1. 노래.mp3")});

    ui.playlist.selectEntry(0);
    main().ImgPlay_Click();
    EXPECT_EQ(ui.engine.path, folder.path(kLegacyName).toStdString());
}

}  // namespace
}  // namespace wavelon::testing
