/*
 * Reads the main window, the list windows and the popup menu through Qt's accessibility interfaces
 * and checks the roles, names and actions they offer. children() flattens one level of a window
 * into a map by object name, and press() runs a control's press action. The tests then compare
 * what the recording engine and the playlist saw with what the same command should cause. Windows
 * come from the fixture, which creates each on first request.
 */
#include "tests/ui/playlist/ListWindowsFixture.h"

#include "ui/main/ProgressPicture.h"

#include <QAccessible>
#include <QPushButton>

#include <map>

namespace wavelon::testing {
namespace {

using AccessibilityTest = ListWindowsTest;

// role and name of each accessible child of a window, by object name
std::map<QString, std::pair<QAccessible::Role, QString>> children(QWidget& window) {
    // The key is the object name, so two children with the same name, or with none, share one
    // entry and the later one wins.
    std::map<QString, std::pair<QAccessible::Role, QString>> found;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        // The tree has to agree in both directions: a client that starts at a child must find its
        // way up to the window and back to the same index.
        EXPECT_EQ(root->indexOfChild(child), i);
        EXPECT_EQ(child->parent(), root);
        found[child->object()->objectName()] = {child->role(), child->text(QAccessible::Name)};
    }
    return found;
}

// The assertion leaves just this helper, so a control without an action interface fails the test
// while the caller runs on to its own checks.
void press(QWidget& control) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&control);
    ASSERT_NE(iface->actionInterface(), nullptr);
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

TEST_F(AccessibilityTest, MainWindow_ImagesAreNamedButtonsAndTheBarsSliders) {
    FrmReal& window = main();
    const auto found = children(window);
    const std::map<QString, QString> buttons = {{"ImgB", "이전곡 연주"},
                                                {"ImgS", "연주 정지"},
                                                {"ImgPlay", "연주"},
                                                {"ImgPause", "일시 정지"},
                                                {"ImgN", "다음곡 연주"},
                                                {"ImgAOpen", "앨범 열기"},
                                                {"ImgList2", "연주리스트 열기"},
                                                {"ImgList", "앨범 및 파일등록"},
                                                {"ImgRandom", "무순서 연주"},
                                                {"ImgRepeat", "한곡 반복"},
                                                {"ImgIntro", "순차연주"},
                                                {"ImgMute", "음소거"},
                                                {"ImgMin", "최소화"},
                                                {"ImgExit", "종료"}};
    for (const auto& [name, caption] : buttons) {
        // at() throws for a missing key, so presence is asserted first and the failure names the
        // image.
        ASSERT_TRUE(found.contains(name)) << name.toStdString();
        EXPECT_EQ(found.at(name).first, QAccessible::Button) << name.toStdString();
        EXPECT_EQ(found.at(name).second, caption) << name.toStdString();
    }
    // the backdrop, the drag strip and the hover lines are nothing to read
    for (const char* left : {"Image4", "ImgMove", "Line1", "Line3"})
        EXPECT_FALSE(found.contains(left)) << left;
    // Volume is checked for role and name, the progress bar for its role alone.
    EXPECT_EQ(found.at("RP"), std::make_pair(QAccessible::Slider, QString("볼륨 조정")));
    EXPECT_EQ(found.at("Picstatus").first, QAccessible::Slider);

    // pressed through the action, the images do what a click does
    addEntries({"a.mp3"});
    // The entry was added as folder "/music" and name "a.mp3", so the engine must receive the
    // joined path "/music/a.mp3".
    press(*window.controls().ImgPlay);
    EXPECT_EQ(ui.engine.pathsSet(), std::vector<std::string>{"/music/a.mp3"});
    press(*window.controls().ImgMute);
    EXPECT_TRUE(ui.engine.muted);
    // Read after the press above turned mute on, so the checked state has to follow the engine's
    // mute.
    QAccessibleInterface* mute = QAccessible::queryAccessibleInterface(window.controls().ImgMute);
    EXPECT_TRUE(mute->state().checkable);
    EXPECT_TRUE(mute->state().checked);

    // the painted skin buttons are pressed through their hidden widgets
    press(*window.controls().Command1[0]);
    // The skin may change some time after the press returns, so the event loop gets up to 100
    // turns of 10 ms, about one second, before the check.
    for (int turns = 0; window.Skin() != 0 && turns < 100; ++turns) QTest::qWait(10);
    EXPECT_EQ(window.Skin(), 0);

    // the progress slider holds the percent drawn, and setting it seeks there
    ProgressPicture& bar = *window.controls().Picstatus;
    window.UpDateProGress(bar, 42);
    QAccessibleValueInterface* value =
        QAccessible::queryAccessibleInterface(&bar)->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 42);
    EXPECT_EQ(value->maximumValue().toInt(), 100);
    ui.engine.length = 60000;
    // The value is a percentage of the clip length: 50 percent of 60000 ms must reach the engine
    // as a seek to 30000 ms.
    value->setCurrentValue(50);
    EXPECT_EQ(ui.engine.calls.back(), "seekMs:30000");
}

TEST_F(AccessibilityTest, ListWindows_ButtonsNamedAndStorageListsLeftOut) {
    addEntries({"a.mp3"});
    // This snapshot is taken while the list still has its entry; the checks below read the map and
    // not the live window.
    const auto found = children(registration());
    for (const auto& [name, caption] :
         std::map<QString, QString>{{"ImgAll", "모든곡 넣기"},
                                    {"ImgOne", "선택곡 넣기"},
                                    {"ImgAllDel", "모두 지우기"},
                                    {"ImgOneDel", "선택곡 지우기"},
                                    {"ImgAlbumOpen", "앨범 열기"},
                                    {"ImgAlbumSave", "목록을 앨범으로 저장"}})
        EXPECT_EQ(found.at(name), std::make_pair(QAccessible::Button, caption));
    EXPECT_EQ(found.at("ListInfo"), std::make_pair(QAccessible::List, QString("연주 목록")));
    EXPECT_EQ(children(playList()).at("list1"),
              std::make_pair(QAccessible::List, QString("연주 목록 리스트")));
    // List1 and List2 hold the file names and folders of the same entries that ListInfo shows, so
    // they are kept out of the tree along with the two plain images.
    for (const char* left : {"List1", "List2", "Image1", "Image3"})
        EXPECT_FALSE(found.contains(left)) << left;

    press(*registration().findChild<ImageControl*>("ImgAllDel"));
    EXPECT_EQ(ui.playlist.count(), 0);

    // the directory add window's images have no tooltips, but names all the same
    playList().menu().item("mnuDir")->trigger();
    // existing() looks a window up without creating it, so a non-null result shows that the menu
    // command made it.
    QWidget* directoryAdd = ui.windows.existing(WindowId::frmdir);
    ASSERT_NE(directoryAdd, nullptr);
    const auto added = children(*directoryAdd);
    EXPECT_EQ(added.at("imgAll"), std::make_pair(QAccessible::Button, QString("디렉토리 추가")));
    EXPECT_EQ(added.at("imgExit"), std::make_pair(QAccessible::Button, QString("닫기")));
    EXPECT_FALSE(added.contains("Image1"));
}

// Qt would read "&" as a mnemonic marker; the items read as drawn, and a new caption
// is the item's new name.
TEST_F(AccessibilityTest, MenuItems_ReadWithTheirCaptionsAsDrawn) {
    MnuMain& menu = playList().menu();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&menu);
    QStringList names;
    // Separators have another role and are skipped, which leaves twelve names from a menu that
    // also holds three separators.
    for (int i = 0; i < iface->childCount(); ++i)
        if (iface->child(i)->role() == QAccessible::MenuItem)
            names << iface->child(i)->text(QAccessible::Name);
    EXPECT_EQ(names, (QStringList{"재생", "다음곡 재생", "이전곡 재생", "음소거", "일시 정지",
                                  "연주 리스트(앨범)", "리스트 모두 지우기", "선택곡 지우기",
                                  "디렉토리 추가", "타이머 & 컴퓨터 종료", "윈도우 볼륨창 열기",
                                  "프로그램 정보"}));

    QAction* mnuexit = menu.item("mnuexit");
    // The interface is fetched before the trigger and read after it, so the name must come from
    // the action's current caption and not from a copy made earlier.
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(mnuexit);
    ASSERT_NE(item, nullptr);
    mnuexit->trigger();
    EXPECT_EQ(item->text(QAccessible::Name), "타이머 창 닫기");

    QAccessibleInterface* album = QAccessible::queryAccessibleInterface(menu.item("mnuAlbum"));
    // The submenu is the single child of its item, and the two album commands sit one level below
    // that. The counts are asserted before child() is used.
    ASSERT_EQ(album->childCount(), 1);
    QAccessibleInterface* submenu = album->child(0);
    ASSERT_EQ(submenu->childCount(), 2);
    EXPECT_EQ(submenu->child(0)->text(QAccessible::Name), "앨범 열기");
    EXPECT_EQ(submenu->child(1)->text(QAccessible::Name), "앨범으로 저장하기");

    // pressing an item runs its command
    addEntries({"a.mp3"});
    item = QAccessible::queryAccessibleInterface(menu.item("mnuAD"));
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(ui.playlist.count(), 0);
}

}  // namespace
}  // namespace wavelon::testing
