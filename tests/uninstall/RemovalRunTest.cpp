#include "uninstall/st6unst/InstallLog.h"
#include "uninstall/st6unst/RemovalPlan.h"
#include "uninstall/st6unst/RemovalRun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace wavelon {
namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "x";
}

// A folder inside the prefix is replaced by a link to a folder outside after the plan
// was made and before it is carried out: the removal must not reach through the link,
// whichever folder on the way was replaced, the prefix itself too.
TEST(RemovalRun, FolderReplacedByALinkAfterPlanning_NothingOutsideRemoved) {
    for (const char* replaced : {"share/sub", "share", "bin", ""}) {
        SCOPED_TRACE(replaced);
        QTemporaryDir temp;
        ASSERT_TRUE(temp.isValid());
        const fs::path root(temp.path().toStdString());
        const fs::path prefix = root / "prefix";
        const fs::path outside = root / "outside";
        const fs::path log = prefix / "bin" / "st6unst.log";
        const std::string files[] = {"share/sub/a.txt", "share/b.txt", "bin/st6unst.log"};
        InstallLog installed{prefix, {}};
        for (const std::string& file : files) {
            writeFile(prefix / file);
            writeFile(outside / file);  // what a followed link would lead to
            installed.entries.push_back((prefix / file).string());
        }
        const RemovalPlan plan = planRemoval(installed, log);
        ASSERT_TRUE(plan.error.empty()) << plan.error;

        const fs::path folder = (prefix / replaced).lexically_normal();
        const fs::path link = folder.has_filename() ? folder : folder.parent_path();
        fs::rename(link, root / "moved");
        fs::create_symlink((outside / replaced).lexically_normal(), link);
        const RemovalResult result = carryOut(plan);

        for (const std::string& file : files) EXPECT_TRUE(fs::exists(outside / file)) << file;
        EXPECT_FALSE(result.failures.empty());
        EXPECT_TRUE(fs::is_symlink(link));
    }
}

}  // namespace
}  // namespace wavelon
