/*
 * Checks the playlist: how entries are added, numbered, removed, replaced and read back, and what
 * its views and click handler are told about it. A test changes the list and compares its texts
 * and selections with the lines that the recording observer and click handler wrote down. Each of
 * the two views has a selection of its own over the same entries, which is why many checks name
 * the view. Adding from a file list is tried both in one go and as a job run in slices, and the
 * last tests cover how long a subscription lasts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/FileList.h"
#include "core/Playlist.h"
#include "core/PlaylistAddJob.h"
#include "tests/support/FakeMainWindow.h"

namespace wavelon {
namespace {

using testing::FakeMainWindow;

// Records what the views are told, one short line per call.
class RecordingView final : public PlaylistObserver {
public:
    std::vector<std::string> log;
    void entryAppended(int i) override { log.push_back("appended " + std::to_string(i)); }
    void entryRemoved(int i) override { log.push_back("removed " + std::to_string(i)); }
    void entriesCleared() override { log.push_back("cleared"); }
    void entriesReset() override { log.push_back("reset"); }
    void selectionChanged(PlaylistView v, int i) override {
        log.push_back(std::string(v == PlaylistView::ListInfo ? "ListInfo" : "list1") + " " +
                      std::to_string(i));
    }
};

// Logs clicks apart from the view messages, so that a test can tell the two effects from each
// other: a removal informs the views but raises no click.
class RecordingClicks final : public PlaylistClickHandler {
public:
    std::vector<std::string> log;
    void listClicked(PlaylistView v, int i) override {
        log.push_back(std::string(v == PlaylistView::ListInfo ? "ListInfo" : "list1") + " click " +
                      std::to_string(i));
    }
    void listDoubleClicked(PlaylistView v) override {
        log.push_back(std::string(v == PlaylistView::ListInfo ? "ListInfo" : "list1") +
                      " dblclick");
    }
};

class FakeFileList final : public FileList {
public:
    std::string directory = "/music";
    std::vector<std::string> names;
    // Runs parallel to names: a row without a mark makes selected throw std::out_of_range from
    // at().
    std::vector<bool> marks;
    int rowCount() const override { return static_cast<int>(names.size()); }
    std::string name(int i) const override { return names.at(static_cast<std::size_t>(i)); }
    bool selected(int i) const override { return marks.at(static_cast<std::size_t>(i)); }
    std::string path() const override { return directory; }
};

class PlaylistTest : public ::testing::Test {
protected:
    PlaylistTest() { list.setClickHandler(&clicks); }

    void add(std::initializer_list<const char*> names) {
        for (const char* n : names) {
            // A failed ASSERT leaves just this helper; the test itself goes on with fewer entries.
            ASSERT_TRUE(list.appendEntry("/music", n));
        }
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> result;
        for (int i = 0; i < list.count(); ++i) {
            result.push_back(list.displayText(i));
        }
        return result;
    }

    // The order of these members matters: list needs window when it is built, and subscription
    // needs both list and view. Destruction runs backwards, so the subscription ends while the
    // view and the list still exist.
    FakeMainWindow window;
    Playlist list{window};
    RecordingClicks clicks;
    RecordingView view;
    PlaylistSubscription subscription = list.subscribe(view);
};

TEST_F(PlaylistTest, Append_NumbersFromCountAndTellsViews) {
    add({"a.mp3", "b.mp3", "c.mp3"});
    EXPECT_EQ(texts(), (std::vector<std::string>{"1. a.mp3", "2. b.mp3", "3. c.mp3"}));
    EXPECT_EQ(view.log, (std::vector<std::string>{"appended 0", "appended 1", "appended 2"}));
    EXPECT_EQ(list.selectedIndex(PlaylistView::ListInfo), Playlist::kNoRow);
    EXPECT_TRUE(clicks.log.empty());
}

TEST_F(PlaylistTest, Numbers_AreNeverRenewed_AndRestartAfterClear) {
    add({"a.mp3", "b.mp3", "c.mp3"});
    list.selectInView(PlaylistView::ListInfo, 1);
    list.removeSelected(PlaylistView::ListInfo);
    // An entry's number is the count before it was added, plus one. With b gone the count is 2, so
    // d gets 3, the number that c still carries.
    add({"d.mp3"});
    EXPECT_EQ(texts(), (std::vector<std::string>{"1. a.mp3", "3. c.mp3", "3. d.mp3"}));
    list.clearEntries();
    add({"e.mp3"});
    EXPECT_EQ(texts(), (std::vector<std::string>{"1. e.mp3"}));
}

TEST_F(PlaylistTest, RemoveSelected_UsesOnlyTheGivenViewsSelection) {
    add({"a", "b", "c", "d"});
    list.selectInView(PlaylistView::ListInfo, 1);
    list.selectInView(PlaylistView::list1, 3);
    clicks.log.clear();
    view.log.clear();

    list.removeSelected(PlaylistView::list1);  // removes d, whatever ListInfo holds
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.fileName(2), "c");
    EXPECT_EQ(list.selectedIndex(PlaylistView::ListInfo), 1);
    EXPECT_EQ(list.selectedIndex(PlaylistView::list1), Playlist::kNoRow);
    // Row 1 of ListInfo lies before the removed row 3 and keeps its place, so that view gets no
    // selection message.
    EXPECT_EQ(view.log, (std::vector<std::string>{"removed 3", "list1 -1"}));

    view.log.clear();
    list.removeSelected(PlaylistView::ListInfo);  // removes b
    EXPECT_EQ(list.fileName(1), "c");
    EXPECT_EQ(list.selectedIndex(PlaylistView::ListInfo), Playlist::kNoRow);
    EXPECT_EQ(view.log, (std::vector<std::string>{"removed 1", "ListInfo -1"}));
    EXPECT_TRUE(clicks.log.empty()) << "a removal is no Click";
    EXPECT_EQ(window.beeps, 0);
}

TEST_F(PlaylistTest, RemoveSelected_LaterSelectionFollowsItsEntry) {
    add({"a", "b", "c"});
    list.selectInView(PlaylistView::ListInfo, 0);
    list.selectInView(PlaylistView::list1, 2);
    view.log.clear();
    list.removeSelected(PlaylistView::ListInfo);
    EXPECT_EQ(list.selectedIndex(PlaylistView::list1), 1);
    EXPECT_EQ(list.fileName(1), "c");
    // The selection in list1 moves from row 2 to 1 to stay on c. Views hear of the removal first,
    // so their rows already match when the new selections arrive.
    EXPECT_EQ(view.log, (std::vector<std::string>{"removed 0", "ListInfo -1", "list1 1"}));
}

TEST_F(PlaylistTest, RemoveWithoutSelection_BeepsAndChangesNothing) {
    add({"a", "b"});
    list.selectInView(PlaylistView::ListInfo, 0);
    view.log.clear();
    list.removeSelected(PlaylistView::list1);
    EXPECT_EQ(window.beeps, 1);
    EXPECT_EQ(list.count(), 2);
    EXPECT_TRUE(view.log.empty());
}

TEST_F(PlaylistTest, ClearAll_BeepsEveryTime) {
    add({"a"});
    list.selectEntry(0);
    list.clearAll();
    list.clearAll();
    EXPECT_EQ(window.beeps, 2);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.selectedIndex(PlaylistView::list1), Playlist::kNoRow);
    // The clearing is the last message: no selection change follows it, so a view has to drop its
    // own selection on it.
    EXPECT_EQ(view.log.back(), "cleared");
}

TEST_F(PlaylistTest, SelectEntry_SelectsBothViewsAndRaisesBothClicks) {
    add({"a", "b", "c"});
    list.selectEntry(2);
    EXPECT_EQ(list.selectedIndex(PlaylistView::ListInfo), 2);
    EXPECT_EQ(list.selectedIndex(PlaylistView::list1), 2);
    EXPECT_EQ(clicks.log, (std::vector<std::string>{"ListInfo click 2", "list1 click 2"}));

    clicks.log.clear();
    // Three entries give rows 0 to 2. Rows outside are ignored, with no click and with the present
    // selection kept.
    list.selectEntry(3);
    list.selectEntry(-1);
    list.selectInView(PlaylistView::list1, 7);
    EXPECT_TRUE(clicks.log.empty());
    EXPECT_EQ(list.selectedIndex(PlaylistView::ListInfo), 2);
}

TEST_F(PlaylistTest, UserSelection_TouchesOneViewThenDoubleClickFollows) {
    add({"a", "b"});
    list.selectInView(PlaylistView::list1, 1);
    list.doubleClickInView(PlaylistView::list1);
    EXPECT_EQ(list.selectedIndex(PlaylistView::ListInfo), Playlist::kNoRow);
    EXPECT_EQ(clicks.log, (std::vector<std::string>{"list1 click 1", "list1 dblclick"}));
}

TEST_F(PlaylistTest, Readers_OutsideTheListGiveEmptyTexts) {
    ASSERT_TRUE(list.appendEntry("/", "root.mp3"));
    ASSERT_TRUE(list.appendEntry("/music", "song.mp3"));
    // fullPath puts a slash between directory and name without looking at either. The root
    // directory therefore gives two slashes, and a row outside the list, where both texts are
    // empty, gives a lone one.
    EXPECT_EQ(list.fullPath(0), "//root.mp3");
    EXPECT_EQ(list.fullPath(1), "/music/song.mp3");
    for (const int outside : {-1, 2, 32767}) {
        EXPECT_EQ(list.fileName(outside), "");
        EXPECT_EQ(list.directory(outside), "");
        EXPECT_EQ(list.displayText(outside), "");
        EXPECT_EQ(list.fullPath(outside), "/");
    }
}

TEST_F(PlaylistTest, SameFileTwice_GivesTwoEntries) {
    add({"a", "a"});
    EXPECT_EQ(texts(), (std::vector<std::string>{"1. a", "2. a"}));
}

TEST_F(PlaylistTest, FullList_RefusesTheNextEntryAndStaysConsistent) {
    std::vector<EntryPath> many(Playlist::kMaxEntries, EntryPath{"/d", "f"});
    ASSERT_EQ(list.replaceEntries(many), static_cast<std::size_t>(Playlist::kMaxEntries));
    view.log.clear();
    EXPECT_FALSE(list.appendEntry("/d", "one too many"));
    EXPECT_EQ(list.count(), Playlist::kMaxEntries);
    EXPECT_TRUE(view.log.empty());
    // Numbers start at 1, so the last row, 32766, shows the limit itself.
    EXPECT_EQ(list.displayText(Playlist::kMaxEntries - 1), "32767. f");

    FakeFileList files;
    files.names = {"x", "y"};
    files.marks = {true, true};
    PlaylistAddJob job(list, files, false);
    job.runToEnd();
    // With no room left the job ends at its first row, and the flag tells this apart from having
    // added everything.
    EXPECT_TRUE(job.stoppedAtLimit());
    EXPECT_EQ(job.appended(), 0U);
    EXPECT_EQ(list.count(), Playlist::kMaxEntries);
}

TEST_F(PlaylistTest, ReplaceEntries_TellsViewsOnceAndCapsAtTheLimit) {
    add({"old"});
    list.selectEntry(0);
    view.log.clear();
    const std::vector<EntryPath> album{{"/a", "1.mp3"}, {"/b", "2.mp3"}};
    EXPECT_EQ(list.replaceEntries(album), 2U);
    // One reset stands for the whole exchange, the loss of both selections included, so views have
    // to reread the list on it.
    EXPECT_EQ(view.log, (std::vector<std::string>{"reset"}));
    EXPECT_EQ(texts(), (std::vector<std::string>{"1. 1.mp3", "2. 2.mp3"}));
    EXPECT_EQ(list.selectedIndex(PlaylistView::ListInfo), Playlist::kNoRow);

    std::vector<EntryPath> tooMany(Playlist::kMaxEntries + 5, EntryPath{"/d", "f"});
    // The result counts the entries taken: 32767 of the 32772 offered, with the last five dropped.
    EXPECT_EQ(list.replaceEntries(tooMany), static_cast<std::size_t>(Playlist::kMaxEntries));
    EXPECT_EQ(list.count(), Playlist::kMaxEntries);
}

TEST_F(PlaylistTest, AddFromFileList_AllOrSelectedRowsWithTheListsDirectory) {
    FakeFileList files;
    files.directory = "/";
    files.names = {"a.mp3", "b.wav", "c.mid"};
    files.marks = {false, true, true};
    list.addFromFileList(files, true);
    EXPECT_EQ(texts(), (std::vector<std::string>{"1. b.wav", "2. c.mid"}));
    EXPECT_EQ(list.fullPath(0), "//b.wav");
    list.addFromFileList(files, false);
    // The two selected rows were already added, so the full set follows as rows 2 to 4 and b.wav
    // and c.mid appear twice.
    EXPECT_EQ(list.count(), 5);
    EXPECT_EQ(list.fileName(2), "a.mp3");

    files.marks = {false, false, false};
    view.log.clear();
    list.addFromFileList(files, true);
    FakeFileList empty;
    list.addFromFileList(empty, false);
    EXPECT_TRUE(view.log.empty());
    EXPECT_EQ(window.beeps, 0);
}

TEST_F(PlaylistTest, AddJob_RunsInSlicesFromWhatTheListShowedAtItsStart) {
    FakeFileList files;
    for (int i = 0; i < 5; ++i) {
        files.names.push_back("f" + std::to_string(i));
        files.marks.push_back(true);
    }
    // The job takes names and directory when it is built, so emptying the file list below does not
    // reach it.
    PlaylistAddJob job(list, files, false);
    files.directory = "/elsewhere";  // the user browses on while the add runs
    files.names.clear();
    files.marks.clear();

    // Five rows in slices of two make 2, 4 and then 5 entries. step returns true while rows
    // remain, so the third call adds the last row and returns false.
    EXPECT_TRUE(job.step(2));
    EXPECT_EQ(list.count(), 2);
    EXPECT_TRUE(job.step(2));
    EXPECT_FALSE(job.step(2));
    EXPECT_TRUE(job.finished());
    EXPECT_FALSE(job.stoppedAtLimit());
    EXPECT_EQ(job.appended(), 5U);
    EXPECT_EQ(list.fullPath(4), "/music/f4");
    EXPECT_FALSE(job.step(2));
    EXPECT_EQ(list.count(), 5);
}

TEST_F(PlaylistTest, Subscription_EndsWithItsOwner) {
    RecordingView second;
    {
        PlaylistSubscription s = list.subscribe(second);
        add({"a"});
        // The registration passes to moved: b is logged exactly once, and delivery to second ends
        // when the scope does.
        PlaylistSubscription moved = std::move(s);
        add({"b"});
    }
    add({"c"});
    EXPECT_EQ(second.log, (std::vector<std::string>{"appended 0", "appended 1"}));
    EXPECT_EQ(view.log.size(), 3U);
}

// A view that drops its own subscription while being told must not upset the others.
class LeavingView final : public PlaylistObserver {
public:
    // Optional, because it can be filled only once the observer exists and has to be emptied from
    // inside the callback.
    std::optional<PlaylistSubscription> subscription;
    int calls = 0;
    void entryAppended(int) override {
        ++calls;
        subscription.reset();
    }
    void entryRemoved(int) override {}
    void entriesCleared() override {}
    void entriesReset() override {}
    void selectionChanged(PlaylistView, int) override {}
};

TEST_F(PlaylistTest, Subscription_MayEndDuringANotification) {
    LeavingView leaving;
    leaving.subscription = list.subscribe(leaving);
    RecordingView after;
    PlaylistSubscription s = list.subscribe(after);
    add({"a", "b"});
    // leaving hears of a and is gone before b comes. after was subscribed later, so it gets both
    // messages only if a removal in the middle of a round does not make the list skip it.
    EXPECT_EQ(leaving.calls, 1);
    EXPECT_EQ(after.log.size(), 2U);
}

}  // namespace
}  // namespace wavelon
