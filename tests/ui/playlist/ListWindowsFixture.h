#pragma once

// The main window and the list windows as the program registers them, over the
// recording context, with the album dialogs scripted by the test.

#include "core/PlayInfo.h"
#include "platform/controls/ImageControl.h"
#include "platform/desktop/AddQueue.h"
#include "tests/ui/support/UiTestContext.h"
#include "ui/common/PlaylistAdds.h"
#include "ui/common/PlaylistListView.h"
#include "ui/diradd/frmdir.h"
#include "ui/filelist/frmlist.h"
#include "ui/main/FrmReal.h"
#include "ui/playlist/MnuMain.h"
#include "ui/playlist/frmlist2.h"
#include "ui/wiring/ListWindows.h"
#include "ui/wiring/ToolWindows.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace wavelon::testing {

// Answers the album dialogs with the paths a test queues, and records what they showed.
class ScriptedFileDialogs final : public FileDialogs {
public:
    struct Shown {
        bool save;
        QString title;
        QString fileTypes;
        QString fileName;
    };
    std::deque<QString> answers;
    std::vector<Shown> shown;

    QString open(QWidget*, const QString& title, const QString& types,
                 const QString& name) override {
        return answer({false, title, types, name});
    }
    QString save(QWidget*, const QString& title, const QString& types,
                 const QString& name) override {
        return answer({true, title, types, name});
    }

private:
    QString answer(Shown s) {
        shown.push_back(s);
        if (answers.empty()) return {};
        QString a = answers.front();
        answers.pop_front();
        return a;
    }
};

class ListWindowsTest : public ::testing::Test {
protected:
    ListWindowsTest() {
        FrmReal::registerWindow(ui.context);
        registerListWindows(ui.context);
        registerToolWindows(ui.context);
        // the album dialog of frmlist answers from the script
        ui.windows.setFactory(WindowId::frmlist, [this] {
            auto d = std::make_unique<ScriptedFileDialogs>();
            dialogs = d.get();
            return std::make_unique<frmlist>(ui.context, std::move(d));
        });
        main().move(100, 80);
    }

    FrmReal& main() { return ui.windows.get<FrmReal>(); }
    frmlist& registration() { return ui.windows.get<frmlist>(); }
    frmlist2& playList() { return ui.windows.get<frmlist2>(); }
    PlayInfo& player() { return ui.context.player(); }

    void addEntries(std::initializer_list<const char*> names) {
        for (const char* name : names) ASSERT_TRUE(ui.playlist.appendEntry("/music", name));
    }

    static QStringList rows(const PlaylistListView& list) {
        QStringList texts;
        for (int i = 0; i < list.ListCount(); ++i) texts << list.List(i);
        return texts;
    }

    // Lets the add queue finish its turns.
    void waitForAdds() {
        AddQueue& adder = addQueue(ui.context);
        for (int turns = 0; adder.busy() && turns < 10000; ++turns)
            QCoreApplication::processEvents();
        ASSERT_FALSE(adder.busy());
    }

    UiTestContext ui;
    ScriptedFileDialogs* dialogs = nullptr;
};

}  // namespace wavelon::testing
