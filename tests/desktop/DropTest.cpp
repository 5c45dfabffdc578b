#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/Playlist.h"
#include "platform/desktop/DropTarget.h"
#include "platform/desktop/PathAdder.h"
#include "platform/files/FsPath.h"
#include "tests/platform/TempTree.h"
#include "tests/support/CountedBeeps.h"

namespace wavelon {
namespace {

using test::TempTree;

void writeFile(const QByteArray& path, const QByteArray& bytes) {
    QFile file(QFile::decodeName(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class DropTest : public ::testing::Test {
protected:
    // The play list's entries as paths below the tree ("sub/a.mp3"), in order.
    std::vector<std::string> entries() const {
        const std::string root = tree.root().toStdString();
        std::vector<std::string> paths;
        for (int i = 0; i < playlist.count(); ++i) {
            std::string path = playlist.fullPath(i);
            paths.push_back(path.rfind(root + "/", 0) == 0 ? path.substr(root.size() + 1) : path);
        }
        return paths;
    }
    void dropAndWait(const std::vector<QByteArray>& relatives) {
        std::vector<QByteArray> paths;
        for (const QByteArray& relative : relatives) paths.push_back(tree.path(relative));
        adder.add(paths);
        waitUntilDone();
    }
    void waitUntilDone() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !adder.busy(); }, 5000));
    }

    TempTree tree;
    testing::CountedBeeps beeper;
    Playlist playlist{beeper};
    int prepared = 0;
    AddQueue queue{playlist};
    PathAdder adder{queue, playlist, [this] { ++prepared; }};
};

TEST_F(DropTest, Folder_GivesItsMusicFilesRecursivelyInNameOrder) {
    tree.dir("album");
    tree.dir("album/CD2");
    tree.dir("album/cd1");
    tree.dir("album/.cache");
    tree.files({"album/b.MP3", "album/A.wav", "album/notes.txt", "album/.hidden.mp3",
                "album/cd1/02.mid", "album/cd1/01.wma", "album/CD2/x.rmi", "album/CD2/cover.jpg",
                "album/.cache/c.mp3", "album/z.rm"});
    dropAndWait({"album"});
    EXPECT_EQ(entries(),
              (std::vector<std::string>{"album/A.wav", "album/b.MP3", "album/cd1/01.wma",
                                        "album/cd1/02.mid", "album/CD2/x.rmi", "album/z.rm"}));
    EXPECT_EQ(playlist.directory(2), tree.path("album/cd1").toStdString());
    EXPECT_EQ(playlist.fileName(2), "01.wma");
    EXPECT_EQ(playlist.displayText(5), "6. z.rm");
}

TEST_F(DropTest, DroppedItems_KeepTheOrderGiven_FilesByTheSamePatterns) {
    tree.dir("Beta");
    tree.files({"Beta/b.mp3", "alpha.mp3", "gamma.wav", "readme.txt", "missing-later.mp3"});
    ASSERT_EQ(::remove(tree.path("missing-later.mp3").constData()), 0);
    dropAndWait({"gamma.wav", "readme.txt", "Beta", "alpha.mp3", "missing-later.mp3"});
    EXPECT_EQ(entries(), (std::vector<std::string>{"gamma.wav", "Beta/b.mp3", "alpha.mp3"}));
}

// The type finder may take long over one file and no time over the next; what it took
// never changes the order, within one drop or between drops asked for one after another.
TEST_F(DropTest, OrderGiven_HoldsWhateverEachTypeCheckTakes) {
    struct Case {
        const char* name;
        std::vector<QByteArray> first;   // one drop
        std::vector<QByteArray> second;  // the drop right behind it
        std::vector<std::string> expected;
    };
    // the check's time per file: slow ones take several turns of the add queue
    const std::map<QByteArray, int> checkMs = {
        {"z.opus", 60}, {"b.m4a", 0}, {"a.flac", 25}, {"c.ogg", 5}, {"d.dat", 40}};
    const Case cases[] = {
        {"slow first", {"z.opus", "b.m4a"}, {}, {"z.opus", "b.m4a"}},
        {"fast first", {"b.m4a", "z.opus"}, {}, {"b.m4a", "z.opus"}},
        {"probed between matched",
         {"x.mp3", "z.opus", "w.wav", "a.flac", "c.ogg", "b.m4a", "d.dat"},
         {},
         {"x.mp3", "z.opus", "w.wav", "a.flac", "c.ogg", "b.m4a", "d.dat"}},
        {"a quick drop behind a slow one",
         {"d.dat", "z.opus"},
         {"w.wav", "b.m4a"},
         {"d.dat", "z.opus", "w.wav", "b.m4a"}},
    };
    tree.files({"x.mp3", "w.wav"});
    for (const auto& [name, ms] : checkMs) writeFile(tree.path(name), "sound");
    PathAdder probing{queue, playlist, {}, [&](const QByteArray& path) {
                          const auto ms = checkMs.find(fspath::lastName(path));
                          if (ms != checkMs.end()) QTest::qSleep(ms->second);
                          return ms != checkMs.end();
                      }};
    const auto paths = [&](const std::vector<QByteArray>& names) {
        std::vector<QByteArray> out;
        for (const QByteArray& name : names) out.push_back(tree.path(name));
        return out;
    };
    for (const Case& c : cases) {
        playlist.clearEntries();
        probing.add(paths(c.first));
        probing.add(paths(c.second));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !probing.busy(); }, 5000)) << c.name;
        EXPECT_EQ(entries(), c.expected) << c.name;
    }
}

TEST_F(DropTest, FolderReachedAgainThroughALink_IsReadOnce) {
    tree.dir("loop");
    tree.file("loop/a.mp3");
    tree.symlink(tree.path("loop"), "loop/again");
    dropAndWait({"loop"});
    EXPECT_EQ(entries(), std::vector<std::string>{"loop/a.mp3"});
}

TEST_F(DropTest, M3u_AddsItsExistingEntries_RelativeAndAbsolute_NoNestedListsOrFolders) {
    tree.dir("lists");
    tree.dir("music");
    tree.files({"music/one.mp3", "music/two.flac", "lists/near.wav", "other.m3u"});
    writeFile(tree.path("lists/mix.m3u"),
              "#EXTM3U\r\n#EXTINF:1,One\r\n../music/one.mp3\r\n" + tree.path("music/two.flac") +
                  "\r\nnear.wav\r\ngone.mp3\r\n../music\r\n../other.m3u\r\n");
    dropAndWait({"lists/mix.m3u"});
    EXPECT_EQ(entries(),
              (std::vector<std::string>{"music/one.mp3", "music/two.flac", "lists/near.wav"}));
}

TEST_F(DropTest, M3uInTheKoreanCodePage_AndPls) {
    tree.file("\xEA\xB0\x80\xEC\x9A\x94.mp3");  // "가요.mp3" in UTF-8 on disk
    tree.files({"first.mp3", "second.mp3"});
    writeFile(tree.path("korean.m3u"), "\xB0\xA1\xBF\xE4.mp3\r\n");  // the same name in CP949
    writeFile(tree.path("radio.pls"), "[playlist]\nFile2=second.mp3\nFile1=" +
                                          tree.path("first.mp3") + "\nNumberOfEntries=2\n");
    dropAndWait({"radio.pls", "korean.m3u"});
    EXPECT_EQ(entries(), (std::vector<std::string>{"first.mp3", "second.mp3",
                                                   "\xEA\xB0\x80\xEC\x9A\x94.mp3"}));
}

TEST_F(DropTest, ClearingThePlayList_DropsWhatIsStillToBeAdded) {
    tree.dir("many");
    for (int i = 0; i < 2000; ++i) tree.file("many/" + QByteArray::number(i) + ".mp3");
    adder.add({tree.path("many")});
    playlist.clearEntries();
    waitUntilDone();
    EXPECT_EQ(playlist.count(), 0);
}

TEST_F(DropTest, FullPlayList_EndsTheDrop) {
    tree.files({"a.mp3", "b.mp3"});
    for (int i = 1; i < Playlist::kMaxEntries; ++i) playlist.appendEntry("/m", "x.mp3");
    dropAndWait({"a.mp3", "b.mp3"});
    EXPECT_EQ(playlist.count(), Playlist::kMaxEntries);
    EXPECT_EQ(playlist.fileName(Playlist::kMaxEntries - 1), "a.mp3");
}

// Files beyond the patterns are taken when the check (the type finder) says they play;
// files the patterns take are never checked.
TEST_F(DropTest, UnmatchedFiles_AreTakenWhenTheyPlay_UrlsAsWritten) {
    std::vector<QByteArray> checked;
    PathAdder probing{queue, playlist, {}, [&checked](const QByteArray& path) {
                          checked.push_back(path);
                          QFile file(QFile::decodeName(path));
                          return file.open(QIODevice::ReadOnly) && file.read(4) == "fLaC";
                      }};
    tree.dir("album");
    tree.files({"album/a.mp3", "album/.hidden.flac"});
    writeFile(tree.path("album/b.flac"), "fLaC....");
    writeFile(tree.path("album/cover.jpg"), "\xFF\xD8\xFF\xE0");
    writeFile(tree.path("track"), "fLaC....");
    writeFile(tree.path("notes.flac"), "just text");
    probing.add({tree.path("album"), tree.path("track"), tree.path("notes.flac"),
                 "http://radio.example:8000/live"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !probing.busy(); }, 5000));
    EXPECT_EQ(entries(), (std::vector<std::string>{"album/a.mp3", "album/b.flac", "track",
                                                   "http://radio.example:8000/live"}));
    EXPECT_EQ(checked.size(), 4u) << "b.flac, cover.jpg, track, notes.flac";
}

// A dropped URL of megabytes is no station; cut, it would name another.
TEST_F(DropTest, UrlPastTheLocationBound_IsPassedOver) {
    const QByteArray longUrl = "http://radio.example/" + QByteArray(8 << 20, 'u');
    adder.add({longUrl, "http://radio.example:8000/live"});
    waitUntilDone();
    EXPECT_EQ(entries(), std::vector<std::string>{"http://radio.example:8000/live"});
}

TEST_F(DropTest, FirstAppended_GetsTheDropsFirstEntry_OnlyForADropThatAddsOne) {
    tree.files({"b.mp3", "a.mp3", "readme.txt"});
    playlist.appendEntry("/m", "x.mp3");
    std::vector<int> firsts;
    adder.add({tree.path("b.mp3"), tree.path("a.mp3")},
              [&](int index) { firsts.push_back(index); });
    adder.add({tree.path("readme.txt")}, [&](int index) { firsts.push_back(-index); });
    waitUntilDone();
    EXPECT_EQ(firsts, std::vector<int>{1});
    EXPECT_EQ(playlist.fileName(1), "b.mp3");
    EXPECT_EQ(playlist.count(), 3);
}

// A drag carries file URLs whose percent escapes are the name's bytes: a name in the
// Korean legacy code page (CP949) is no UTF-8, and must still name its file.
TEST(DroppedLocalPaths, AreTheUrlsBytesAsTheyAre) {
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"),
                 "file:///m/%B3%EB%B7%A1.mp3\r\n"
                 "file:///m/%EB%85%B8%EB%9E%98%20%231%25.mp3\r\n"
                 "https://example.org/c.mp3\r\n"
                 "file:///m/plain.mp3\r\n");
    EXPECT_EQ(
        droppedLocalPaths(data),
        (std::vector<QByteArray>{"/m/\xb3\xeb\xb7\xa1.mp3", "/m/노래 #1%.mp3", "/m/plain.mp3"}));
}

TEST_F(DropTest, NamedWindows_AcceptDraggedFilesOnThemOrTheirControls_AndAppendTheDrop) {
    tree.files({"b.mp3", "a.mp3", "c.mp3"});
    DropTarget target(adder, {QStringLiteral("frmlist2")});
    QWidget window;  // made after the target, as the registry makes the list windows
    window.setObjectName(QStringLiteral("frmlist2"));
    auto* control = new QWidget(&window);
    QWidget other;
    other.setObjectName(QStringLiteral("frmdir"));
    window.show();
    other.show();
    EXPECT_TRUE(window.acceptDrops());
    EXPECT_FALSE(other.acceptDrops());

    QMimeData text;
    text.setText(QStringLiteral("just words"));
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QFile::decodeName(tree.path("b.mp3"))),
                   QUrl::fromLocalFile(QFile::decodeName(tree.path("a.mp3"))),
                   QUrl(QStringLiteral("https://example.org/c.mp3"))});
    const auto entered = [](QWidget& receiver, QMimeData& data) {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        enter.ignore();
        QCoreApplication::sendEvent(&receiver, &enter);
        return enter.isAccepted() && enter.dropAction() == Qt::CopyAction;
    };
    EXPECT_FALSE(entered(window, text));
    EXPECT_FALSE(entered(other, files));
    EXPECT_TRUE(entered(window, files));
    EXPECT_TRUE(entered(*control, files));

    EXPECT_EQ(prepared, 0);  // dragging over changes nothing

    QDropEvent drop(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &files, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(control, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(prepared, 1);
    waitUntilDone();
    EXPECT_EQ(entries(), (std::vector<std::string>{"b.mp3", "a.mp3"}));
}

}  // namespace
}  // namespace wavelon
