/*
 * Saves and opens albums through the playlist's menu with scripted file dialog answers, and checks
 * which message appears and whether the list survives. A failed save or a file that is not an
 * album shows one critical message and leaves the entries alone, while success is silent. A last
 * test checks the message functions directly, without windows.
 */
#include "tests/ui/playlist/ListWindowsFixture.h"

#include "ui/filelist/AlbumMessages.h"

#include <QFile>
#include <QTemporaryDir>

namespace wavelon::testing {
namespace {

class AlbumProblemTest : public ListWindowsTest {
protected:
    // Two entries to begin with, so that a kept list can be told from an emptied one.
    AlbumProblemTest() { addEntries({"a.mp3", "b.mp3"}); }

    QString albumPath(const char* name) { return dir.filePath(QString::fromLatin1(name)); }
    void writeFile(const char* name, const QByteArray& bytes) {
        QFile file(albumPath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void save(const QString& path) {
        registration();
        // The answer must be in place before the trigger, because the menu action asks for the
        // path while it runs.
        dialogs->answers = {path};
        playList().menu().item("mnuAlbumS")->trigger();
    }
    void open(const QString& path) {
        registration();
        dialogs->answers = {path};
        playList().menu().item("mnuAlbumO")->trigger();
    }

    // Removes the folder and its albums when the test ends.
    QTemporaryDir dir;
};

TEST_F(AlbumProblemTest, FailedSaveShowsWhyAndKeepsTheList) {
    save(albumPath("no-such-folder/mine.wvl"));
    // Must stop the test on failure, since the next lines read the first element.
    ASSERT_EQ(ui.messages.shown.size(), 1u);
    EXPECT_EQ(ui.messages.shown[0].title, "Wavelon(6.1.2)");
    EXPECT_EQ(ui.messages.shown[0].icon, MessageIcon::Critical);
    EXPECT_EQ(ui.messages.shown[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(ui.messages.shown[0].text, "앨범을 저장하지 못했습니다.\n저장할 폴더가 없습니다.");
    EXPECT_EQ(ui.playlist.count(), 2);

    save(albumPath("mine.wvl"));
    EXPECT_EQ(ui.messages.shown.size(), 1u) << "a save that worked says nothing";
}

// Something that is not an album leaves the list and playback; an empty album empties it.
TEST_F(AlbumProblemTest, OpeningWhatIsNotAnAlbumSaysSoAndKeepsTheList) {
    // The lengths are given because the data contains zero bytes, at which a plain C string would
    // end: 4 + 4 + 8 = 16 here, and 8 in the next one, which even begins with a zero.
    writeFile("audio.wav", QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16));
    writeFile("nul-first.wvl", QByteArray("\0/x\r\ny\r\n", 8));
    for (const char* name : {"audio.wav", "nul-first.wvl"}) {
        SCOPED_TRACE(name);
        // Cleared in each round so that a count of 1 means this file's message.
        ui.messages.shown.clear();
        open(albumPath(name));
        ASSERT_EQ(ui.messages.shown.size(), 1u);
        EXPECT_EQ(ui.messages.shown[0].text, "이 파일은 Wavelon 앨범이 아닙니다.");
        EXPECT_EQ(ui.messages.shown[0].title, "Wavelon(6.1.2)");
        EXPECT_EQ(ui.messages.shown[0].icon, MessageIcon::Critical);
        EXPECT_EQ(rows(playList().list1()), (QStringList{"1. a.mp3", "2. b.mp3"}));
        EXPECT_TRUE(ui.engine.path.empty());
    }

    ui.messages.shown.clear();
    // A file of no bytes counts as a valid album without entries, so it replaces the list and
    // shows no message.
    writeFile("empty.wvl", {});
    open(albumPath("empty.wvl"));
    EXPECT_TRUE(ui.messages.shown.empty());
    EXPECT_EQ(ui.playlist.count(), 0);
}

TEST(AlbumMessagesTest, EveryFailedSaveHasItsOwnReason) {
    EXPECT_TRUE(albumSaveMessage(AlbumSaveResult::Saved).isEmpty());
    QStringList texts;
    for (const AlbumSaveResult result :
         {AlbumSaveResult::NoSuchFolder, AlbumSaveResult::NoSpace, AlbumSaveResult::NoPermission,
          AlbumSaveResult::NotAFile, AlbumSaveResult::NameTooLong, AlbumSaveResult::UnstorableName,
          AlbumSaveResult::Failed}) {
        const QString text = albumSaveMessage(result);
        EXPECT_TRUE(text.startsWith("앨범을 저장하지 못했습니다.\n")) << text.toStdString();
        // Looked up before the text is added, so a repeated reason fails at its second use.
        EXPECT_FALSE(texts.contains(text)) << text.toStdString();
        texts << text;
    }
    // These three outcomes show nothing, even when the album did not open or loaded only in part.
    for (const AlbumOpenResult result :
         {AlbumOpenResult::NotOpened, AlbumOpenResult::PartlyLoaded, AlbumOpenResult::Loaded})
        EXPECT_TRUE(albumOpenMessage(result).isEmpty());
}

}  // namespace
}  // namespace wavelon::testing
