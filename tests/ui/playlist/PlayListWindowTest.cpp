#include "tests/ui/playlist/ListWindowsFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

namespace wavelon::testing {
namespace {

using PlayListWindowTest = ListWindowsTest;

// The point is in viewport coordinates, so the event has to be sent to `list.viewport()` and not
// to the list. Callers ask again for each click, as the rectangle follows the current layout and
// scroll position.
QPoint rowCenter(PlaylistListView& list, int row) {
    return list.visualRect(list.model()->index(row, 0)).center();
}

// A move is not caused by a button, so the event's own button is NoButton and `held` goes into the
// state of pressed buttons. `sendEvent` delivers at once, which lets the caller check the tooltip
// on its next line.
void sendMove(QWidget* viewport, QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// A new entry is numbered from the count at the time, and the entries left keep theirs. With b
// gone two entries remain, so d gets 2 + 1 = 3 and stands beside c, which is still 3. After
// `clearAll` the count is 0 and e starts again at 1.
TEST_F(PlayListWindowTest, BothViewsShowTheSameNumbersWhichRemovalsNeverRenew) {
    addEntries({"a.mp3", "b.mp3", "c.mp3"});
    PlaylistListView& ListInfo = registration().ListInfo();
    PlaylistListView& list1 = playList().list1();
    EXPECT_EQ(rows(list1), (QStringList{"1. a.mp3", "2. b.mp3", "3. c.mp3"}));

    // Selected and removed through ListInfo alone; list1 must lose the row too, as both views show
    // the same playlist.
    ui.playlist.selectInView(PlaylistView::ListInfo, 1);
    ui.playlist.removeSelected(PlaylistView::ListInfo);
    addEntries({"d.mp3"});
    const QStringList expected{"1. a.mp3", "3. c.mp3", "3. d.mp3"};
    EXPECT_EQ(rows(ListInfo), expected);
    EXPECT_EQ(rows(list1), expected);
    // the hidden columns keep step
    auto* List1 = registration().findChild<PlaylistListView*>("List1");
    auto* List2 = registration().findChild<PlaylistListView*>("List2");
    ASSERT_TRUE(List1 && List2);
    EXPECT_EQ(rows(*List1), (QStringList{"a.mp3", "c.mp3", "d.mp3"}));
    EXPECT_EQ(rows(*List2), (QStringList{"/music", "/music", "/music"}));

    ui.playlist.clearAll();
    addEntries({"e.mp3"});
    EXPECT_EQ(rows(ListInfo), QStringList{"1. e.mp3"});
    EXPECT_EQ(rows(list1), QStringList{"1. e.mp3"});
}

TEST_F(PlayListWindowTest, ClickInEitherListSetsNextIndexAndDoubleClickPlays) {
    addEntries({"a.mp3", "b.mp3", "c.mp3"});
    PlaylistListView& ListInfo = registration().ListInfo();
    PlaylistListView& list1 = playList().list1();
    registration().show();
    playList().show();

    QTest::mouseClick(ListInfo.viewport(), Qt::LeftButton, {}, rowCenter(ListInfo, 1));
    EXPECT_EQ(player().nextIndex(), 1);
    QTest::mouseClick(list1.viewport(), Qt::LeftButton, {}, rowCenter(list1, 2));
    EXPECT_EQ(player().nextIndex(), 2);
    EXPECT_EQ(ListInfo.ListIndex(), 1);  // each list keeps its own selection
    // a click on the row already selected is a Click as well
    QTest::mouseClick(ListInfo.viewport(), Qt::LeftButton, {}, rowCenter(ListInfo, 1));
    EXPECT_EQ(player().nextIndex(), 1);
    // list1 still stands on row 2 from its own click, whatever was clicked in ListInfo, so Up
    // takes it to row 1.
    QTest::keyClick(&list1, Qt::Key_Up);
    EXPECT_EQ(player().nextIndex(), 1);

    for (PlaylistListView* list : {&ListInfo, &list1}) {
        SCOPED_TRACE(list->objectName().toStdString());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCenter(*list, 2));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowCenter(*list, 2));
        EXPECT_EQ(ui.engine.path, "/music/c.mp3");
        // the clip ends, so the next double-click starts afresh
        ui.engine.raiseClipOpened();
        ui.engine.raiseClipClosed();
        // Emptied so that the second list cannot pass on the path the first one left behind.
        ui.engine.path.clear();
    }
}

// In random order, while a clip plays, is paused or stopped: the row double-clicked or
// entered plays at once, in either list.
TEST_F(PlayListWindowTest, DoubleClickAndEnterPlayTheirRowAtOnce) {
    addEntries({"a.mp3", "b.mp3", "c.mp3", "d.mp3"});
    PlaylistListView& ListInfo = registration().ListInfo();
    PlaylistListView& list1 = playList().list1();
    registration().show();
    playList().show();
    // Random order is on to show that the row chosen by hand is played itself and not replaced by
    // a random pick.
    player().toggleMode(PlayToggle::ImgRandom);
    player().play();
    // Takes the engine out of Opening, so the first case acts on a clip that is already running.
    // The same call at the end of the loop does this for the following case.
    ui.engine.raiseClipOpened();

    enum class Before { Nothing, Pause, Stop };
    struct Case {
        PlaylistListView* list;
        int row;
        bool enter;
        Before before;
    };
    // The six cases pair each Before state once with each list, and once with a double-click and
    // once with Enter.
    for (const Case& c :
         {Case{&ListInfo, 2, false, Before::Nothing}, Case{&list1, 3, false, Before::Pause},
          Case{&ListInfo, 0, true, Before::Stop}, Case{&list1, 1, true, Before::Nothing},
          Case{&list1, 2, false, Before::Stop}, Case{&ListInfo, 3, true, Before::Pause}}) {
        SCOPED_TRACE(c.list->objectName().toStdString() + " row " + std::to_string(c.row));
        if (c.before == Before::Pause) player().pause();
        if (c.before == Before::Stop) player().stop();
        // Cleared after the pause or stop, so that the calls compared below come only from the
        // mouse and the key.
        ui.engine.calls.clear();
        // Gives Enter its row to act on. For a double-click it is an extra single click, which
        // must add no engine call of its own.
        QTest::mouseClick(c.list->viewport(), Qt::LeftButton, {}, rowCenter(*c.list, c.row));
        if (c.enter) {
            QTest::keyClick(c.list, Qt::Key_Return);
        } else {
            QTest::mouseDClick(c.list->viewport(), Qt::LeftButton, {}, rowCenter(*c.list, c.row));
        }
        const std::string path = "/music/" + ui.playlist.fileName(c.row);
        // The whole list is compared, so a second start or a leftover resume fails as well. The
        // old clip is stopped before the new path is set, even where the player was already
        // stopped.
        EXPECT_EQ(ui.engine.calls, (std::vector<std::string>{"stop", "setPath:" + path, "start"}));
        EXPECT_EQ(ui.engine.state, PlayState::Opening);
        ui.engine.raiseClipOpened();
    }
}

TEST_F(PlayListWindowTest, SequencerSelectionShowsInBothViews) {
    addEntries({"a.mp3", "b.mp3"});
    // Selecting an entry in the playlist itself moves both views, unlike `selectInView`, which
    // moves just the view it is given.
    ui.playlist.selectEntry(1);
    EXPECT_EQ(registration().ListInfo().ListIndex(), 1);
    EXPECT_EQ(playList().list1().ListIndex(), 1);
}

TEST_F(PlayListWindowTest, RemoveCommandsTakeTheirOwnListsSelectionAndBeepOnNone) {
    addEntries({"a.mp3", "b.mp3", "c.mp3"});
    MnuMain& menu = playList().menu();
    frmlist& window = registration();

    // Different rows are selected, so a command that read the wrong list would leave other rows
    // behind. mnuSD takes c from list1, then ImgOneDel takes a from ListInfo, and b remains with
    // its number 2.
    ui.playlist.selectInView(PlaylistView::ListInfo, 0);
    ui.playlist.selectInView(PlaylistView::list1, 2);
    menu.item("mnuSD")->trigger();
    EXPECT_EQ(rows(playList().list1()), (QStringList{"1. a.mp3", "2. b.mp3"}));
    EXPECT_EQ(ui.beeper.beeps, 0);

    auto* ImgOneDel = window.findChild<ImageControl*>("ImgOneDel");
    ASSERT_NE(ImgOneDel, nullptr);
    // The signal is emitted directly, so neither a visible window nor a position on the image is
    // needed.
    emit ImgOneDel->click();
    EXPECT_EQ(rows(window.ListInfo()), QStringList{"2. b.mp3"});

    // neither list has a selection now
    menu.item("mnuSD")->trigger();
    emit ImgOneDel->click();
    EXPECT_EQ(ui.beeper.beeps, 2);
    EXPECT_EQ(ui.playlist.count(), 1);
    // a removal is no selection: nextIndex only moves up with the rows before it
    EXPECT_EQ(player().nextIndex(), 1);

    // The first command finds one entry and the second an empty list; together they raise the
    // count of beeps from 2 to 4.
    menu.item("mnuAD")->trigger();
    menu.item("mnuAD")->trigger();
    EXPECT_EQ(ui.playlist.count(), 0);
    EXPECT_EQ(ui.beeper.beeps, 4);
}

TEST_F(PlayListWindowTest, MenuItemsAndCaptionsInOrder) {
    // Flattens a menu into one string per action, "name=caption" or "-" for a separator, so a
    // single comparison covers order, object names and captions. Submenus are not entered:
    // mnuAlbum appears as one item and its own menu is compared separately.
    const auto described = [](const QMenu& menu) {
        QStringList items;
        for (const QAction* action : menu.actions())
            items << (action->isSeparator() ? QStringLiteral("-")
                                            : action->objectName() + u'=' + action->text());
        return items;
    };
    MnuMain& menu = playList().menu();
    EXPECT_EQ(
        described(menu),
        (QStringList{"mnuPlay=재생", "mnuNext=다음곡 재생", "mnuPre=이전곡 재생", "mnuMute=음소거",
                     "mnuPause=일시 정지", "-", "mnuAlbum=연주 리스트(앨범)", "-",
                     "mnuAD=리스트 모두 지우기", "mnuSD=선택곡 지우기", "mnuDir=디렉토리 추가", "-",
                     "mnuexit=타이머 & 컴퓨터 종료", "mnuVolume=윈도우 볼륨창 열기",
                     "mnuInfo=프로그램 정보"}));
    QMenu* album = menu.item("mnuAlbum")->menu();
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(described(*album),
              (QStringList{"mnuAlbumO=앨범 열기", "mnuAlbumS=앨범으로 저장하기"}));
    for (const QAction* action : menu.actions()) EXPECT_TRUE(action->isEnabled());
}

TEST_F(PlayListWindowTest, PlayCommandsForwardToTheMainWindow) {
    addEntries({"a.mp3", "b.mp3"});
    // The commands run as one sequence, each on the state the one before it left: play a, go on to
    // b, pause, mute, then go back to a while paused and muted.
    MnuMain& menu = playList().menu();
    menu.item("mnuPlay")->trigger();
    EXPECT_EQ(ui.engine.path, "/music/a.mp3");
    ui.engine.raiseClipOpened();
    menu.item("mnuNext")->trigger();
    EXPECT_EQ(ui.engine.path, "/music/b.mp3");
    menu.item("mnuPause")->trigger();
    EXPECT_EQ(ui.engine.state, PlayState::Paused);
    menu.item("mnuMute")->trigger();
    EXPECT_TRUE(ui.engine.muted);
    menu.item("mnuPre")->trigger();
    EXPECT_EQ(ui.engine.path, "/music/a.mp3");
    menu.item("mnuVolume")->trigger();
    EXPECT_EQ(ui.mixer.opened, 1);
}

TEST_F(PlayListWindowTest, ToolItemsOpenTheirWindowsInPlaceOfTheRegistrationWindow) {
    main().show();
    registration().show();
    // mnuexit is a toggle whose caption names what the next trigger will do, so the text is
    // checked after each of the two triggers.
    QAction* mnuexit = playList().menu().item("mnuexit");
    mnuexit->trigger();
    // `existing` is used because it returns null for a window not yet created; a null here means
    // the command did not create it.
    QWidget* shutdown = ui.windows.existing(WindowId::Down);
    ASSERT_NE(shutdown, nullptr);
    EXPECT_TRUE(shutdown->isVisible());
    EXPECT_FALSE(registration().isVisible());
    EXPECT_EQ(mnuexit->text(), "타이머 창 닫기");
    mnuexit->trigger();
    EXPECT_FALSE(shutdown->isVisible());
    EXPECT_EQ(mnuexit->text(), "타이머 & 컴퓨터 종료");

    playList().menu().item("mnuInfo")->trigger();
    QWidget* info = ui.windows.existing(WindowId::frmaddinfo);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
}

TEST_F(PlayListWindowTest, RightPressOpensTheMenuWithoutSelectingTheRow) {
    addEntries({"a.mp3", "b.mp3"});
    PlaylistListView& list1 = playList().list1();
    playList().show();
    ui.playlist.selectInView(PlaylistView::list1, 0);
    QMenu* shown = nullptr;
    // Must be queued before the press: it fires from the event loop that runs while the menu is
    // up, and closing the menu there lets the test go on. If no menu is up, `shown` stays null and
    // the comparison below fails.
    QTimer::singleShot(0, [&] {
        shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (shown) shown->close();
    });
    // Pressed over row 1 while row 0 is selected. The selection must stay at 0, and so the mnuSD
    // further down removes a and leaves "2. b.mp3".
    QTest::mousePress(list1.viewport(), Qt::RightButton, {}, rowCenter(list1, 1));
    QTest::mouseRelease(list1.viewport(), Qt::RightButton, {}, rowCenter(list1, 1));
    EXPECT_EQ(shown, &playList().menu());
    EXPECT_EQ(list1.ListIndex(), 0);
    playList().menu().item("mnuSD")->trigger();
    EXPECT_EQ(rows(list1), QStringList{"2. b.mp3"});
}

TEST_F(PlayListWindowTest, RightPressOnMainSurfaceCreatesTheHiddenPlayListWindow) {
    FrmReal& window = main();
    window.show();
    // `playList()` is not called before the press, so the window found afterwards is one the press
    // created and not one the test fetched for itself.
    ASSERT_EQ(ui.windows.existing(WindowId::frmlist2), nullptr);
    // Set to false first, so that the true expected at the end can only come from the right press.
    window.restoreListWindow = false;
    QMenu* shown = nullptr;
    QTimer::singleShot(0, [&] {
        shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (shown) shown->close();
    });
    // below the title zone, clear of every control
    QTest::mousePress(&window, Qt::RightButton, {}, QPoint(150, 40));
    QTest::mouseRelease(&window, Qt::RightButton, {}, QPoint(150, 40));
    ASSERT_NE(ui.windows.existing(WindowId::frmlist2), nullptr);
    EXPECT_EQ(shown, &playList().menu());
    EXPECT_FALSE(playList().isVisible());
    EXPECT_TRUE(window.restoreListWindow);
}

TEST_F(PlayListWindowTest, RowToolTipFollowsTheMouseAndIgnoresHeldButtons) {
    addEntries({"a very long file name that the list cuts off somewhere.mp3"});
    PlaylistListView& list1 = playList().list1();
    playList().show();
    sendMove(list1.viewport(), rowCenter(list1, 0), Qt::NoButton);
    EXPECT_EQ(list1.toolTip(), "1. a very long file name that the list cuts off somewhere.mp3");
    // With a single row, a point 3 pixels above the bottom edge of the viewport lies on no row.
    const QPoint below(10, list1.viewport()->height() - 3);
    // Both moves go to the same empty spot and differ only in the held button: with the left
    // button down the old tip stays, without it the tip is cleared.
    sendMove(list1.viewport(), below, Qt::LeftButton);
    EXPECT_FALSE(list1.toolTip().isEmpty());
    sendMove(list1.viewport(), below, Qt::NoButton);
    EXPECT_TRUE(list1.toolTip().isEmpty());
}

// Each test gets a temporary folder of its own, removed with its contents when the fixture is
// destroyed, so albums written by one test are not seen by another.
class AlbumMenuAndButtonsTest : public ListWindowsTest {
protected:
    // Names are taken as UTF-8 because some hold Hangul. This only builds the path; nothing is
    // created.
    QString albumPath(const char* name) { return dir.filePath(QString::fromUtf8(name)); }
    QTemporaryDir dir;
};

TEST_F(AlbumMenuAndButtonsTest, SaveThenOpenFromTheMenuRenumbersAndPlays) {
    addEntries({"a.mp3", "b.mp3", "c.mp3"});
    ui.playlist.selectInView(PlaylistView::list1, 1);
    ui.playlist.removeSelected(PlaylistView::list1);
    addEntries({"d.mp3"});  // numbered 1, 3, 3
    MnuMain& menu = playList().menu();
    registration();  // the dialog lives there
    dialogs->answers = {albumPath("mine.wvl")};
    menu.item("mnuAlbumS")->trigger();

    QFile file(albumPath("mine.wvl"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // An entry is stored as two CRLF lines, its folder and then its file name. The number is not
    // written, which is why 1, 3, 3 comes back as 1, 2, 3 on opening.
    EXPECT_EQ(file.readAll(),
              QByteArray("/music\r\na.mp3\r\n/music\r\nc.mp3\r\n/music\r\nd.mp3\r\n"));

    dialogs->answers = {albumPath("mine.wvl")};
    menu.item("mnuAlbumO")->trigger();
    EXPECT_EQ(rows(playList().list1()), (QStringList{"1. a.mp3", "2. c.mp3", "3. d.mp3"}));
    EXPECT_EQ(rows(registration().ListInfo()), rows(playList().list1()));
    // Opening an album also starts its first entry, with no separate play command.
    EXPECT_EQ(ui.engine.path, "/music/a.mp3");

    // Asserted, not just expected, because the entries are indexed below.
    ASSERT_EQ(dialogs->shown.size(), 2u);
    EXPECT_TRUE(dialogs->shown[0].save);
    EXPECT_EQ(dialogs->shown[0].title, "현재의 연주리스트 목록을 파일로 저장");
    EXPECT_EQ(dialogs->shown[0].fileTypes, "WVL 파일(*.WVL)|*.WVL");
    EXPECT_EQ(dialogs->shown[1].title, "Wavelon 연주리스트 열기");
    EXPECT_EQ(dialogs->shown[1].fileTypes, "Wavelon 전용파일(*.WVL)|*.WVL|모든 파일(*.*)|*.*");
    EXPECT_EQ(dialogs->shown[1].fileName, "");
}

TEST_F(AlbumMenuAndButtonsTest, ButtonsUseVariantAAndTheSaveDialogKeepsTheLastName) {
    addEntries({"a.mp3"});
    frmlist& window = registration();
    auto* open = window.findChild<ImageControl*>("ImgAlbumOpen");
    auto* save = window.findChild<ImageControl*>("ImgAlbumSave");
    ASSERT_TRUE(open && save);
    // An answer serves one dialog. The first save uses it up, so the second save and the open find
    // none and count as cancelled.
    dialogs->answers = {albumPath("x.wvl")};
    emit save->click();
    emit save->click();  // cancelled
    emit open->click();  // cancelled: nothing changes
    EXPECT_EQ(ui.playlist.count(), 1);
    ASSERT_EQ(dialogs->shown.size(), 3u);
    EXPECT_EQ(dialogs->shown[1].fileName, albumPath("x.wvl"));
    // The button's filter has the pattern in lower case, where the menu's open command passes
    // *.WVL.
    EXPECT_EQ(dialogs->shown[2].fileTypes, "Wavelon 전용파일(*.wvl)|*.wvl|모든 파일(*.*)|*.*");
}

// Both save paths, the button and the menu, write what the album filter lists; the next
// save dialog starts from the name written.
TEST_F(AlbumMenuAndButtonsTest, ANameWithoutExtensionIsSavedAsAnAlbum) {
    addEntries({"a.mp3"});
    // A folder with a dot in its name: "a.b/c" must become "a.b/c.wvl", so only the part after the
    // last slash decides whether there is an extension.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("a.b")));
    // An extension already typed is kept, whatever it is and in whatever case. A final dot is
    // completed to ".wvl" without doubling the dot, and a name whose only dot comes first, such as
    // ".hidden", counts as having none.
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {
        {"내앨범", "내앨범.wvl"}, {"mine.WVL", "mine.WVL"},
        {"list.txt", "list.txt"}, {"ends in a dot.", "ends in a dot.wvl"},
        {"a.b/c", "a.b/c.wvl"},   {".hidden", ".hidden.wvl"},
    };
    auto* button = registration().findChild<ImageControl*>("ImgAlbumSave");
    ASSERT_TRUE(button);
    // Switches on every case, so the button saves the first, third and fifth names and the menu
    // the others.
    bool fromMenu = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        dialogs->answers = {albumPath(c.typed)};
        if (fromMenu) {
            playList().menu().item("mnuAlbumS")->trigger();
        } else {
            emit button->click();
        }
        fromMenu = !fromMenu;
        EXPECT_TRUE(QFileInfo(albumPath(c.written)).isFile());
        // Where both names are equal the file has just been found, so only a changed name can be
        // checked for a stray file under the typed one.
        if (QString::fromUtf8(c.typed) != QString::fromUtf8(c.written)) {
            EXPECT_FALSE(QFileInfo::exists(albumPath(c.typed)));
        }
        // With no answer left the next dialog is cancelled and writes nothing, but it still
        // records the name it proposed. It is opened from the menu even after a save by the
        // button, so both have to share the last name.
        dialogs->answers.clear();
        playList().menu().item("mnuAlbumS")->trigger();  // cancelled
        EXPECT_EQ(dialogs->shown.back().fileName, albumPath(c.written));
    }
    EXPECT_TRUE(ui.messages.shown.empty());

    dialogs->answers = {albumPath("내앨범.wvl")};
    playList().menu().item("mnuAlbumO")->trigger();
    EXPECT_EQ(rows(playList().list1()), (QStringList{"1. a.mp3"}));
    EXPECT_EQ(ui.engine.path, "/music/a.mp3");
}

TEST_F(AlbumMenuAndButtonsTest, AFullAlbumFillsBothListsInOneGo) {
    QByteArray bytes;
    for (int i = 0; i < Playlist::kMaxEntries; ++i)
        bytes += "/music\r\n" + QByteArray::number(i) + ".mp3\r\n";
    QFile file(albumPath("big.wvl"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closed to flush the buffered bytes before the album is read back from disk.
    file.close();

    // Both views are fetched before the album is opened, so they have to follow the change and are
    // not simply built from a full playlist.
    PlaylistListView& list1 = playList().list1();
    PlaylistListView& ListInfo = registration().ListInfo();
    int inserts = 0;
    QObject::connect(list1.model(), &QAbstractItemModel::rowsInserted, [&] { ++inserts; });
    dialogs->answers = {albumPath("big.wvl")};
    playList().menu().item("mnuAlbumO")->trigger();
    EXPECT_EQ(list1.ListCount(), Playlist::kMaxEntries);
    EXPECT_EQ(ListInfo.ListCount(), Playlist::kMaxEntries);
    // The number is one more than the row, and the file name holds the loop index it was written
    // with.
    EXPECT_EQ(ListInfo.List(32766), "32767. 32766.mp3");
    EXPECT_EQ(inserts, 0);  // one reset, no row-by-row insertion
}

// The input alternates text and pattern, divided by "|"; the result joins "text (patterns)" with
// ";;". A pattern with letters is listed in lower and then upper case, whichever was given, while
// *.* is listed once.
TEST(AlbumDialogFilters, EachTypeShowsItsTextAndMatchesBothCases) {
    EXPECT_EQ(qtNameFilters(QStringLiteral("Wavelon 전용파일(*.wvl)|*.wvl|모든 파일(*.*)|*.*")),
              "Wavelon 전용파일(*.wvl) (*.wvl *.WVL);;모든 파일(*.*) (*.*)");
    EXPECT_EQ(qtNameFilters(QStringLiteral("WVL 파일(*.WVL)|*.WVL")),
              "WVL 파일(*.WVL) (*.wvl *.WVL)");
}

}  // namespace
}  // namespace wavelon::testing
