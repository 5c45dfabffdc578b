/*
 * Presses keys on the main window and on the two list views, then checks what reached the
 * recording engine, the volume, the beeper and the playlist. The fixture registers the windows as
 * the program does, so a key runs through their own handlers. Steps inside a test build on each
 * other: the entries, selections, recorded calls and beep count carry over from one key to the
 * next.
 */
#include "tests/ui/playlist/ListWindowsFixture.h"

#include "ui/main/VolumeSlider.h"

#include <string>

namespace wavelon::testing {
namespace {

using KeyboardTest = ListWindowsTest;

void key(QWidget& target, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&target, k, modifiers);
}

// The letters run the transport images' commands: the engine sees what the clicks give.
TEST_F(KeyboardTest, MainWindowLetters_RunTheTransportCommands) {
    // Three entries give B a next one (a to b) and Z a previous one (b back to a).
    addEntries({"a.mp3", "b.mp3", "c.mp3"});
    FrmReal& window = main();
    key(window, Qt::Key_X);
    EXPECT_EQ(ui.engine.pathsSet(), std::vector<std::string>{"/music/a.mp3"});
    ui.engine.raiseClipOpened();
    key(window, Qt::Key_B);
    EXPECT_EQ(ui.engine.pathsSet().back(), "/music/b.mp3");
    ui.engine.raiseClipOpened();
    key(window, Qt::Key_Z);
    EXPECT_EQ(ui.engine.pathsSet().back(), "/music/a.mp3");
    ui.engine.raiseClipOpened();
    key(window, Qt::Key_C);
    EXPECT_EQ(ui.engine.calls.back(), "pause");
    EXPECT_EQ(window.controls().LblIndex->text(), "일시정지..!!");
    key(window, Qt::Key_V);
    EXPECT_EQ(ui.engine.calls.back(), "stop");

    key(window, Qt::Key_M);
    EXPECT_TRUE(ui.engine.muted);
    EXPECT_EQ(window.controls().ImgMute->borderStyle(), 1);
    key(window, Qt::Key_M);
    EXPECT_FALSE(ui.engine.muted);

    // with a modifier the letters are no commands
    const std::size_t calls = ui.engine.calls.size();
    key(window, Qt::Key_X, Qt::ControlModifier);
    key(window, Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(ui.engine.calls.size(), calls);
}

TEST_F(KeyboardTest, Arrows_SeekFiveSecondsWithinTheClipAndStepTheVolume) {
    FrmReal& window = main();
    key(window, Qt::Key_Right);  // no clip known yet: nothing to seek in
    EXPECT_TRUE(ui.engine.calls.empty());

    ui.engine.state = PlayState::Playing;
    ui.engine.length = 20000;
    struct Case {
        std::int32_t position;
        Qt::Key key;
        const char* seek;
    };
    // The seek target is held between 0 and the length: 3000 - 5000 would be -2000 and becomes 0,
    // 18000 + 5000 would be 23000 and becomes 20000.
    for (const Case& c :
         {Case{10000, Qt::Key_Right, "seekMs:15000"}, Case{10000, Qt::Key_Left, "seekMs:5000"},
          Case{3000, Qt::Key_Left, "seekMs:0"}, Case{18000, Qt::Key_Right, "seekMs:20000"}}) {
        ui.engine.position = c.position;
        key(window, c.key);
        EXPECT_EQ(ui.engine.calls.back(), c.seek) << c.position;
    }

    VolumeSlider& slider = *window.controls().RP;
    key(window, Qt::Key_Down);
    key(window, Qt::Key_Down);
    EXPECT_DOUBLE_EQ(ui.volume.level, 0.8);
    EXPECT_EQ(slider.value(), 80);
    // One more Up than Down still ends at 1.0: the level stops there.
    key(window, Qt::Key_Up);
    key(window, Qt::Key_Up);
    key(window, Qt::Key_Up);
    EXPECT_DOUBLE_EQ(ui.volume.level, 1.0);
}

TEST_F(KeyboardTest, L_RunsTheAlbumImagesClick) {
    key(main(), Qt::Key_L);
    // dialogs stays null until the fixture's factory builds frmlist, so that window must exist by
    // now. No answer is queued, so the dialog returns an empty path.
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_FALSE(dialogs->shown.front().save);
}

// Delete is the list's own removal (beep on none), Enter plays the selected row.
TEST_F(KeyboardTest, ListKeys_DeleteRemovesAndEnterPlaysTheSelection) {
    addEntries({"a.mp3", "b.mp3", "c.mp3"});
    PlaylistListView& list1 = playList().list1();
    PlaylistListView& ListInfo = registration().ListInfo();

    key(list1, Qt::Key_Delete);
    // Return without a selection plays nothing and adds no beep to Delete's one.
    key(list1, Qt::Key_Return);
    EXPECT_EQ(ui.beeper.beeps, 1);
    EXPECT_TRUE(ui.engine.pathsSet().empty());

    ui.playlist.selectInView(PlaylistView::list1, 1);
    key(list1, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(ui.engine.pathsSet(), std::vector<std::string>{"/music/b.mp3"});

    ui.playlist.selectInView(PlaylistView::ListInfo, 2);
    key(ListInfo, Qt::Key_Delete);
    EXPECT_EQ(rows(ListInfo), (QStringList{"1. a.mp3", "2. b.mp3"}));
    // list1 still has its own row 1 selected from the Enter step, so b.mp3 goes here, after
    // ListInfo's Delete took c.mp3.
    key(list1, Qt::Key_Delete);
    EXPECT_EQ(rows(list1), QStringList{"1. a.mp3"});
    EXPECT_EQ(ui.beeper.beeps, 1);

    // the arrows still move the selection, which the play list takes as a click
    ui.playlist.appendEntry("/music", "d.mp3");
    // The rows are now a.mp3 and d.mp3, so Down moves from 0 to 1.
    ui.playlist.selectInView(PlaylistView::ListInfo, 0);
    key(ListInfo, Qt::Key_Down);
    EXPECT_EQ(player().nextIndex(), 1);
}

}  // namespace
}  // namespace wavelon::testing
