// The add queue as the windows and drops feed it: one job after another, in the order
// they were asked for.
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>

#include "app/DesktopIntegration.h"
#include "platform/controls/ImageControl.h"
#include "platform/desktop/PathAdder.h"
#include "platform/files/DirListBox.h"
#include "platform/files/FileListBox.h"
#include "tests/platform/TempTree.h"
#include "tests/ui/support/UiTestContext.h"
#include "ui/diradd/DirectoryAdd.h"
#include "ui/diradd/frmdir.h"
#include "ui/filelist/frmlist.h"
#include "ui/main/FrmReal.h"
#include "ui/wiring/ListWindows.h"

namespace wavelon {
namespace {

class AddQueueTest : public ::testing::Test {
protected:
    AddQueueTest() {
        FrmReal::registerWindow(ui.context, [] {});
        registerListWindows(ui.context);
        desktop.emplace(ui.context, QDBusConnection(QStringLiteral("no bus in tests")));
        tree.dir("adds");
        tree.files({"adds/a1.mp3", "adds/a2.mp3", "adds/a3.mp3"});
        tree.dir("drop");
        tree.files({"drop/d1.mp3", "drop/d2.mp3"});
        tree.dir("dir");
        tree.files({"dir/c1.mp3", "dir/c2.mp3"});
    }

    // "모든곡 넣기" of the file registration window over `folder`.
    void addAllOf(const QByteArray& folder) {
        frmlist& registration = ui.windows.get<frmlist>();
        registration.Filelist().setPathBytes(tree.path(folder));
        emit registration.findChild<ImageControl*>(QStringLiteral("ImgAll"))->click();
    }
    // The directory add window's add of `folder`.
    void directoryAdd(const QByteArray& folder) {
        openDirectoryAddWindow(ui.context);
        frmdir& window = ui.windows.get<frmdir>();
        window.Dir1().setPathBytes(tree.path(folder));
        window.imgAll_Click();
    }
    void waitUntilDone() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !ui.context.adds().busy(); }, 10000));
    }
    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (int i = 0; i < ui.playlist.count(); ++i) all.push_back(ui.playlist.fileName(i));
        return all;
    }

    test::TempTree tree;
    testing::UiTestContext ui;
    std::optional<DesktopIntegration> desktop;
    // a drop, as the desktop's drop target hands it on
    PathAdder drops{ui.context.adds(), ui.playlist};
};

TEST_F(AddQueueTest, AddDropAndDirectoryAdd_LandInTheOrderAsked) {
    addAllOf("adds");
    drops.add({tree.path("drop")});
    directoryAdd("dir");
    ASSERT_EQ(ui.playlist.count(), 0) << "everything waits for the event loop";
    waitUntilDone();
    EXPECT_EQ(names(), (std::vector<std::string>{"a1.mp3", "a2.mp3", "a3.mp3", "d1.mp3", "d2.mp3",
                                                 "c1.mp3", "c2.mp3"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui.windows.existing(WindowId::frmdir), nullptr) << "the directory add closed";
}

TEST_F(AddQueueTest, Clear_DropsEveryQueuedJob_TheDirectoryAddStillCloses) {
    addAllOf("adds");
    drops.add({tree.path("drop")});
    directoryAdd("dir");
    ui.playlist.clearAll();
    EXPECT_FALSE(ui.context.adds().busy());
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui.playlist.count(), 0);
    EXPECT_EQ(ui.windows.existing(WindowId::frmdir), nullptr);
}

// Does `then` once, when the first entry of an add lands: whether a turn of the queue
// takes a few entries or all of them depends on the machine's speed, not on the queue.
class FirstEntry final : public PlaylistObserver {
public:
    FirstEntry(Playlist& playlist, std::function<void()> then)
        : then_(std::move(then)), subscription_(playlist.subscribe(*this)) {}

private:
    void entryAppended(int) override {
        if (then_) std::exchange(then_, {})();
    }
    void entryRemoved(int) override {}
    void entriesCleared() override {}
    void entriesReset() override {}
    void selectionChanged(PlaylistView, int) override {}

    std::function<void()> then_;
    PlaylistSubscription subscription_;
};

TEST_F(AddQueueTest, DropDuringALargeAdd_LandsAfterIt) {
    tree.dir("large");
    constexpr int kLarge = 10000;
    for (int i = 0; i < kLarge; ++i) tree.file("large/" + QByteArray::number(10000 + i) + ".mp3");
    FirstEntry dropThen(ui.playlist, [this] { drops.add({tree.path("drop")}); });
    addAllOf("large");
    waitUntilDone();
    const std::vector<std::string> all = names();
    ASSERT_EQ(all.size(), std::size_t{kLarge + 2});
    EXPECT_EQ(all[kLarge - 1], "19999.mp3");
    EXPECT_EQ(all[kLarge], "d1.mp3");
    EXPECT_EQ(all[kLarge + 1], "d2.mp3");
}

}  // namespace
}  // namespace wavelon
