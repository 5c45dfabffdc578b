#include "tests/uninstall/TreeFiles.h"
#include "uninstall/st6unst/HeldPrefix.h"
#include "uninstall/st6unst/InstallLog.h"
#include "uninstall/st6unst/InstallRemoval.h"
#include "uninstall/st6unst/RemovalPlan.h"
#include "uninstall/st6unst/RemovalRun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdio.h>  // renameat2

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

namespace wavelon {
namespace {

namespace fs = std::filesystem;

// every file below `root` with its text, entering no link
std::map<std::string, std::string> filesBelow(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && !entry.is_symlink())
            files[entry.path().lexically_relative(root).string()] = readFile(entry.path());
    return files;
}

const char* const kInstalled[] = {"bin/st6unst.log", "share/sub/a.txt", "share/b.txt",
                                  "share/applications/wavelon.desktop"};

// Fills `folder` with the install's files and a log that names `prefix` as its prefix;
// each file's text says which folder it is in.
void fillInstall(const fs::path& folder, const fs::path& prefix) {
    std::string log = "prefix=" + prefix.string() + "\n";
    for (const char* file : kInstalled) log += (prefix / file).string() + "\n";
    for (const char* file : kInstalled) writeFile(folder / file, folder.string());
    writeFile(folder / "bin" / "st6unst.log", log);
    // built by the desktop step: the removal refreshes it
    writeFile(folder / "share" / "applications" / "mimeinfo.cache", folder.string());
}

class RemovalRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp_.isValid());
        root_ = fs::path(temp_.path().toStdString());
        outside_ = root_ / "outside";
    }

    QTemporaryDir temp_;
    fs::path root_;
    fs::path outside_;
};

// A prefix reached through a link, from the start, is not held: nothing at all is
// removed, wherever the link leads, and the tool says it found no prefix.
TEST_F(RemovalRun, PrefixReachedThroughALink_NothingRemoved) {
    struct Case {
        const char* name;
        fs::path prefix;  // what the log records
        fs::path link;    // made a link to `outside_`
    };
    const Case cases[] = {
        {"the prefix itself a link", root_ / "prefix", root_ / "prefix"},
        {"a folder above it a link", root_ / "up" / "prefix", root_ / "up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(outside_);
        fs::remove_all(c.link);
        const fs::path real = outside_ / c.prefix.lexically_relative(c.link);
        fillInstall(real, c.prefix);
        fs::create_symlink(outside_, c.link);
        const auto before = filesBelow(outside_);

        const RemovalOutcome outcome = removeInstall(c.prefix / "bin" / "st6unst.log");

        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_NE(outcome.message.find(c.prefix.string()), std::string::npos) << outcome.message;
        EXPECT_EQ(filesBelow(outside_), before);
        fs::remove(c.link);
    }
}

// A folder inside the prefix, or the prefix itself, is replaced by a link to a folder
// outside after the prefix was held and the plan made: the removal never reaches
// through the link, and a prefix that became a link removes nothing at all.
TEST_F(RemovalRun, FolderReplacedByALinkAfterPlanning_NothingOutsideRemoved) {
    for (const char* replaced : {"share/sub", "share", "bin", ""}) {
        SCOPED_TRACE(replaced);
        fs::remove_all(root_);
        const fs::path prefix = root_ / "prefix";
        const fs::path log = prefix / "bin" / "st6unst.log";
        fillInstall(prefix, prefix);
        fillInstall(outside_, prefix);  // what a followed link would lead to
        const auto outsideBefore = filesBelow(outside_);
        const InstallLogRead read = readInstallLog(log);
        ASSERT_TRUE(read.ok()) << read.error;
        const HeldPrefix held = holdPrefix(read, log);
        ASSERT_TRUE(held.error.empty()) << held.error;
        const RemovalPlan plan = planRemoval(read.log, held, log);

        const fs::path folder = (prefix / replaced).lexically_normal();
        const fs::path link = folder.has_filename() ? folder : folder.parent_path();
        const fs::path moved = root_ / "moved";
        fs::rename(link, moved);
        fs::create_symlink((outside_ / replaced).lexically_normal(), link);
        const RemovalResult result = carryOut(plan, held);

        EXPECT_EQ(filesBelow(outside_), outsideBefore);
        EXPECT_FALSE(result.failures.empty());
        EXPECT_TRUE(fs::is_symlink(link));
        if (link == prefix) {
            EXPECT_EQ(filesBelow(moved).size(), std::size(kInstalled) + 1);
        }
    }
}

// The prefix is swapped back and forth with a link to a canary folder, as fast as the
// system allows, while the whole removal runs again and again: whatever moment each
// step meets, the canary keeps every file as it was, its desktop cache too.
TEST_F(RemovalRun, PrefixSwappedWithALinkWhileRemoving_CanaryKeepsEverything) {
    const fs::path prefix = root_ / "prefix";
    const fs::path canary = root_ / "canary";
    const fs::path link = root_ / "link";
    fillInstall(canary, prefix);  // a log of its own too, as a forger would leave
    fs::create_symlink(canary, link);
    const auto canaryBefore = filesBelow(canary);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    for (int runs = 0; runs < 60 && std::chrono::steady_clock::now() < deadline; ++runs) {
        fs::remove_all(prefix);
        fillInstall(prefix, prefix);
        std::atomic<bool> stop{false};
        std::atomic<int> swaps{0};
        std::thread swapper([&] {
            for (; !stop.load(); ++swaps)
                ::renameat2(AT_FDCWD, prefix.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE);
        });
        while (swaps.load() == 0) std::this_thread::yield();
        const RemovalOutcome outcome = removeInstall(prefix / "bin" / "st6unst.log");
        stop = true;
        swapper.join();
        if (fs::is_symlink(prefix))
            ::renameat2(AT_FDCWD, prefix.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE);
        ASSERT_TRUE(fs::is_symlink(link) && !fs::is_symlink(prefix));

        ASSERT_EQ(filesBelow(canary), canaryBefore) << "run " << runs << ": " << outcome.message;
    }
}

}  // namespace
}  // namespace wavelon
