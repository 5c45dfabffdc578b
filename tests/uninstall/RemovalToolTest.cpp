/*
 * Runs the real install and the real removal tool as child processes and judges them by what they
 * leave on disk. install() lets cmake fill a fresh prefix, log included; runInstalledTool() then
 * starts the copy in that prefix on that log, and the test compares treeOf() from before and
 * after. Exit code 0 stands for a complete removal, 1 for entries that stayed behind, 2 for a
 * command or log refused before anything was touched. The tree to compare with has to be taken
 * after a test has written its own files and before the step it checks.
 */
#include "tests/uninstall/ProcessRun.h"
#include "tests/uninstall/TreeFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace wavelon {
namespace {

namespace fs = std::filesystem;
using testing::ProcessRun;
using testing::runHeadless;

// The path's bytes are read as UTF-8, which is what keeps the Korean letters of the prefix intact
// on the way to a child process.
QString q(const fs::path& path) { return QString::fromStdString(path.string()); }

// getline drops the line end and a final one adds no empty entry, so "a\nb\n" gives two lines.
// Empty text gives an empty list, hence the checks before front() is used.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

// Compares names only and never asks the disk. With the folder /r/1, the path /r/10/x becomes
// ../10/x and is not below, although its text starts the same. A relative path against an absolute
// folder gives an empty result and is not below either; the folder itself gives "." and counts as
// below.
bool below(const fs::path& path, const fs::path& folder) {
    const fs::path relative = path.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

// Looks at the entry itself and not through it, so a link whose target is gone is still present.
// Only a definite "not found" counts as absent: a status that cannot be read for another reason
// has a different type and gives true.
bool present(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

// Everything below `root` without following links: "dir/", "file", "link -> target".
std::set<std::string> treeOf(const fs::path& root) {
    std::set<std::string> items;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        std::string item = entry.path().lexically_relative(root).string();
        // The link test has to come first, because is_directory() follows links and would show a
        // link to a folder as "dir/".
        if (entry.is_symlink())
            item += " -> " + fs::read_symlink(entry.path()).string();
        else if (entry.is_directory())
            item += "/";
        items.insert(item);
    }
    return items;
}

// A prefix with a blank, quotes and Korean letters, and a folder beside it that no
// removal may touch.
class RemovalTool : public ::testing::Test {
protected:
    // The prefix exists before any install, so a test can put files of its own there and treeOf()
    // has a folder to read; its iterator throws when the root is missing.
    void SetUp() override {
        ASSERT_TRUE(temp_.isValid());
        root_ = fs::path(temp_.path().toStdString());
        prefix_ = root_ / "설치 \"위치\" 1";
        outside_ = root_ / "outside";
        fs::create_directories(prefix_);
        fs::create_directories(outside_);
        log_ = prefix_ / "bin" / "st6unst.log";
    }

    // `stage`, when given, is DESTDIR
    void install(const fs::path& stage = {}) {
        testing::Environment environment;
        // cmake puts DESTDIR in front of the absolute prefix, so with the stage /s the log lies at
        // /s/<prefix>/bin/st6unst.log. relative_path() below strips the leading slash for this
        // reason: joining a path with an absolute one would drop the stage.
        if (!stage.empty()) environment.append({QStringLiteral("DESTDIR"), q(stage)});
        const ProcessRun run =
            runHeadless(QStringLiteral(WAVELON_CMAKE_COMMAND),
                        {QStringLiteral("--install"), QStringLiteral(WAVELON_BUILD_DIR),
                         QStringLiteral("--prefix"), q(prefix_)},
                        60000, environment);
        ASSERT_TRUE(run.finished && run.exitCode == 0) << run.output.toStdString();
        ASSERT_TRUE(fs::is_regular_file(stage.empty() ? log_ : stage / log_.relative_path()));
    }

    // Appends to the log the install wrote and keeps its lines, so the tool meets a genuine log
    // with extra entries at its end.
    void appendToLog(const std::vector<std::string>& entries) {
        std::ofstream out(log_, std::ios::binary | std::ios::app);
        for (const std::string& entry : entries) out << entry << "\n";
    }

    // The program started here is itself one of the files it has to remove, along with its log.
    // After a complete removal neither is left, so a second call needs a new install or a first
    // run that failed.
    ProcessRun runInstalledTool() {
        return runHeadless(q(prefix_ / "bin" / "st6unst"), {QStringLiteral("-n"), q(log_)});
    }

    // what the two desktop update steps generate in a prefix that has no caches yet
    static std::set<std::string> generatedCaches() {
        // The log lists these files although the install does not create them: they appear only
        // once updateDesktopDatabases() has run. Tests that compare the log with the disk have to
        // allow for them.
        std::set<std::string> caches = {"share/applications/mimeinfo.cache",
                                        "share/mime/application/x-wavelon-album.xml"};
        for (const char* name :
             {"aliases", "generic-icons", "globs", "globs2", "icons", "magic", "mime.cache",
              "subclasses", "treemagic", "types", "version", "XMLnamespaces"})
            caches.insert(std::string("share/mime/") + name);
        return caches;
    }

    // the README's steps after the install, as a user runs them
    void updateDesktopDatabases() {
        // Both folders must exist already, so this comes after install() or after a test has
        // written its own package and desktop entry.
        for (const auto& [tool, folder] :
             {std::pair{"update-mime-database", "share/mime"},
              std::pair{"update-desktop-database", "share/applications"}}) {
            const ProcessRun run =
                runHeadless(QString::fromLatin1(tool), {q(prefix_ / folder)}, 60000);
            ASSERT_TRUE(run.finished && run.exitCode == 0) << tool << run.output.toStdString();
        }
    }

    // Deletes the whole tree when the fixture goes. Each test has a fixture of its own, so nothing
    // carries over from one to the next.
    QTemporaryDir temp_;
    fs::path root_;
    fs::path prefix_;
    fs::path outside_;
    fs::path log_;
};

// Compares in both directions: a file installed but not logged would stay behind after a removal,
// and a logged name that is neither installed nor a known cache would be a wrong entry.
TEST_F(RemovalTool, InstallLog_NamesPrefixThenEveryInstalledFile) {
    install();
    const std::vector<std::string> log = lines(readFile(log_));

    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "prefix=" + prefix_.string());
    std::set<std::string> listed;
    for (auto line = log.begin() + 1; line != log.end(); ++line)
        listed.insert(fs::path(*line).lexically_relative(prefix_).string());
    std::set<std::string> installedFiles = generatedCaches();
    // Folders end in "/" in treeOf() and are left out, as the log names files only.
    for (const std::string& item : treeOf(prefix_))
        if (item.back() != '/') installedFiles.insert(item);
    EXPECT_EQ(listed, installedFiles);
    for (const char* expected : {"bin/st6unst.log", "bin/st6unst", "bin/wavelon-uninstall",
                                 "share/applications/wavelon.desktop"})
        EXPECT_TRUE(listed.count(expected)) << expected;
    // Set by the build: without the player there is no bin/wavelon to expect.
    if (WAVELON_WITH_PLAYER) {
        EXPECT_TRUE(listed.count("bin/wavelon"));
    }
    // Any size folder will do, and either a PNG or an SVG.
    const bool icon = std::any_of(listed.begin(), listed.end(), [](const std::string& file) {
        return file.starts_with("share/icons/hicolor/") &&
               (file.ends_with("/apps/wavelon.png") || file.ends_with("/apps/wavelon.svg"));
    });
    EXPECT_TRUE(icon);
}

TEST_F(RemovalTool, StagedInstall_LogNamesFilesWhereTheyWillLie) {
    const fs::path stage = root_ / "stage";
    install(stage);
    const std::vector<std::string> log = lines(readFile(stage / log_.relative_path()));

    // A staged install writes nothing to the real prefix, yet the log must name that prefix and
    // not the stage.
    EXPECT_TRUE(treeOf(prefix_).empty());
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "prefix=" + prefix_.string());
    for (auto line = log.begin() + 1; line != log.end(); ++line) {
        EXPECT_TRUE(below(*line, prefix_)) << *line;
        const bool generatedLater =
            generatedCaches().count(fs::path(*line).lexically_relative(prefix_).string()) > 0;
        // The two values must differ, so exactly one holds for each entry. bin/st6unst is in the
        // stage and is no generated file; mimeinfo.cache is generated later and must not be in the
        // stage yet.
        EXPECT_NE(fs::is_regular_file(stage / fs::path(*line).relative_path()), generatedLater)
            << *line;
    }
}

TEST_F(RemovalTool, InstallThenRemove_PrefixAsBefore) {
    writeFile(prefix_ / "keep.txt", "mine");
    // Lies under share, which the install fills too: the removal may clear away its own folders
    // there but has to leave share and notes standing.
    writeFile(prefix_ / "share" / "notes" / "keep.txt", "mine too");
    const std::set<std::string> before = treeOf(prefix_);
    install();

    const ProcessRun run = runInstalledTool();

    EXPECT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    // A complete removal prints nothing, neither on stdout nor on stderr.
    EXPECT_TRUE(run.output.isEmpty()) << run.output.toStdString();
    EXPECT_EQ(treeOf(prefix_), before);
}

// The desktop steps' caches: those the install's steps brought go with it, those the
// prefix had before stay without Wavelon in them, and still serve what else they held.
TEST_F(RemovalTool, DesktopCaches_GoneOrRefreshedAsBeforeTheInstall) {
    const std::string otherPackage =
        "<?xml version=\"1.0\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        "  <mime-type type=\"application/x-other-list\"><glob pattern=\"*.olst\"/></mime-type>\n"
        "</mime-info>\n";
    const std::string otherEntry =
        "[Desktop Entry]\nType=Application\nName=Other\nExec=other %F\nMimeType=audio/mpeg;\n";
    for (const bool cachesBefore : {false, true}) {
        SCOPED_TRACE(cachesBefore ? "caches before" : "no caches before");
        // Each round starts from an empty prefix, so the caches of one cannot pass for those of
        // the other.
        fs::remove_all(prefix_);
        fs::create_directories(prefix_);
        if (cachesBefore) {
            writeFile(prefix_ / "share/mime/packages/other.xml", otherPackage);
            writeFile(prefix_ / "share/applications/other.desktop", otherEntry);
            updateDesktopDatabases();
        }
        const std::set<std::string> before = treeOf(prefix_);
        install();
        updateDesktopDatabases();
        const fs::path desktopCache = prefix_ / "share/applications/mimeinfo.cache";
        // Makes sure the caches do name Wavelon before the removal; otherwise finding no trace of
        // it afterwards would prove nothing.
        ASSERT_TRUE(readFile(desktopCache).find("wavelon.desktop") != std::string::npos);
        ASSERT_TRUE(readFile(prefix_ / "share/mime/globs2").find("*.wvl") != std::string::npos);

        const ProcessRun run = runInstalledTool();

        EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
        EXPECT_TRUE(run.output.isEmpty()) << run.output.toStdString();
        EXPECT_EQ(treeOf(prefix_), before);
        // treeOf() compares names, not contents, so caches that stayed are read here: Wavelon's
        // entries must be gone and the other package's must still be there.
        if (cachesBefore) {
            EXPECT_EQ(readFile(desktopCache).find("wavelon"), std::string::npos);
            EXPECT_NE(readFile(desktopCache).find("audio/mpeg=other.desktop"), std::string::npos);
            const std::string globs = readFile(prefix_ / "share/mime/globs2");
            EXPECT_EQ(globs.find("wavelon"), std::string::npos);
            EXPECT_EQ(globs.find("*.wvl"), std::string::npos);
            EXPECT_NE(globs.find("*.olst"), std::string::npos);
        }
    }
}

// A log that is not true to its own prefix was not written by the install: it is
// refused as a whole, and nothing of the install, inside or outside, goes.
TEST_F(RemovalTool, ForgedLog_RefusedAsAWhole_NothingRemoved) {
    install();
    const std::string logText = readFile(log_);
    // The first line with its line end. For "prefix=/p\n" find() gives 9, so the header is 10
    // characters long and the body starts with the first entry.
    const std::string header = logText.substr(0, logText.find('\n') + 1);
    const std::string body = logText.substr(header.size());
    const fs::path victim = outside_ / "victim.txt";
    writeFile(victim, "outside");
    writeFile(outside_ / "gone.txt", "named by a prefix that does not hold the log");
    writeFile(prefix_ / "planted.txt", "named only through ..");
    // The prefix's folder name ends in 1 and this one in 10, so a plain comparison of leading text
    // would take the file for one inside the prefix.
    const fs::path sibling = root_ / "설치 \"위치\" 10" / "x";
    writeFile(sibling, "in a folder whose name starts like the prefix");
    const std::set<std::string> before = treeOf(prefix_);
    // Built with a length because a "\0" literal would be appended as an empty string, and the
    // cases would then hold no NUL.
    const std::string nul(1, '\0');
    const std::string inside = prefix_.string();

    // Most cases keep the genuine header and body and add one bad entry. The good entries must
    // then stay as well: skipping just the bad line would fail the test.
    const struct {
        const char* name;
        std::string log;
    } cases[] = {
        {"NUL in the prefix line", "prefix=" + outside_.string() + nul + inside + "\n" + body},
        {"NUL in an entry", header + body + inside + "/share/" + nul + victim.string() + "\n"},
        {"entry plainly outside", header + body + victim.string() + "\n"},
        {"entry climbing out", header + body + inside + "/bin/../../outside/victim.txt\n"},
        {"entry with .. staying inside", header + body + inside + "/bin/../planted.txt\n"},
        {"relative entry", header + body + "share/relative.txt\n"},
        {"the prefix itself", header + body + inside + "\n"},
        {"entry beside the prefix", header + body + sibling.string() + "\n"},
        {"prefix of the root", "prefix=/\n" + body},
        {"prefix that does not hold the log",
         "prefix=" + outside_.string() + "\n" + (outside_ / "gone.txt").string() + "\n"},
        {"prefix below the log's folder",
         "prefix=" + inside + "/share\n" + inside + "/share/applications/wavelon.desktop\n"},
    };
    // One install serves all cases, since each must leave it whole. Only the log's text changes
    // from case to case, which treeOf() does not see.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(log_, c.log);
        const ProcessRun run = runInstalledTool();
        EXPECT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 2) << run.output.toStdString();
        EXPECT_TRUE(run.output.contains(QStringLiteral("제거하지 않았습니다")) ||
                    run.output.contains(QStringLiteral("설치 위치 안에 있지 않습니다")))
            << run.output.toStdString();
        EXPECT_EQ(treeOf(prefix_), before);
        EXPECT_EQ(readFile(victim), "outside");
        EXPECT_TRUE(present(outside_ / "gone.txt"));
        EXPECT_TRUE(present(sibling));
    }
}

// Links inside the prefix are removed as links; what they point to stays.
TEST_F(RemovalTool, LinksInsideThePrefix_NeverFollowed) {
    install();
    std::vector<std::string> installed = lines(readFile(log_));
    // Drops the prefix line, so only file paths remain. They are read before the extra entries are
    // added, because one of those is expected to stay.
    installed.erase(installed.begin());
    writeFile(outside_ / "target.txt", "link target");
    writeFile(outside_ / "dir" / "inner.txt", "behind a linked folder");
    fs::create_symlink(outside_ / "target.txt", prefix_ / "bin" / "link-out");
    fs::create_symlink(outside_ / "dir", prefix_ / "linked-dir");
    appendToLog({
        (prefix_ / "linked-dir" / "inner.txt").string(),  // resolves outside
        (prefix_ / "bin" / "link-out").string(),          // a link inside: removed as a link
    });

    const ProcessRun run = runInstalledTool();

    EXPECT_TRUE(run.finished);
    // 1 and not 2: the log is true to its prefix by name, and only inner.txt, reached through
    // linked-dir, is left and reported.
    EXPECT_EQ(run.exitCode, 1) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("inner.txt"))) << run.output.toStdString();
    EXPECT_EQ(readFile(outside_ / "target.txt"), "link target");
    EXPECT_EQ(readFile(outside_ / "dir" / "inner.txt"), "behind a linked folder");
    // These include the log and the tool itself. An entry left because it lies behind a link does
    // not hold them back, unlike the failed entry in the next test.
    for (const std::string& file : installed) EXPECT_FALSE(present(file)) << file;
    // link-out was listed and is gone, and bin with it once empty. linked-dir was never listed
    // itself, only a path through it, so it stays.
    EXPECT_EQ(treeOf(prefix_),
              (std::set<std::string>{"linked-dir -> " + (outside_ / "dir").string()}));
}

TEST_F(RemovalTool, FailedRemoval_KeepsLogAndProgramsSoItCanBeRepeated) {
    install();
    const std::string logText = readFile(log_);
    // A name of 300 characters is over the 255 bytes Linux file systems commonly allow, so
    // removing it fails with an error other than "not found", even for root.
    appendToLog({(prefix_ / "bin" / std::string(300, 'x')).string()});

    const ProcessRun failed = runInstalledTool();

    EXPECT_EQ(failed.exitCode, 1) << failed.output.toStdString();
    EXPECT_TRUE(failed.output.contains(QStringLiteral("제거하지 못했습니다")))
        << failed.output.toStdString();
    // The failure does not stop the run: the other files go, while the log and the programs needed
    // for another try are kept.
    EXPECT_FALSE(present(prefix_ / "share" / "applications" / "wavelon.desktop"));
    for (const char* kept : {"st6unst.log", "st6unst", "wavelon-uninstall"})
        EXPECT_TRUE(present(prefix_ / "bin" / kept)) << kept;

    // Takes the impossible entry out again. The second run meets a log that mostly names files
    // already gone, and exit code 0 shows that these do not count as failures.
    writeFile(log_, logText);
    const ProcessRun repeated = runInstalledTool();

    EXPECT_EQ(repeated.exitCode, 0) << repeated.output.toStdString();
    // The prefix folder itself remains, empty; treeOf() would throw if it were gone.
    EXPECT_TRUE(treeOf(prefix_).empty());
}

// Command lines and logs the tool refuses before it touches anything.
TEST_F(RemovalTool, UnusableCommandOrLog_ReportedAndNothingRemoved) {
    const fs::path bystander = outside_ / "bystander.txt";
    writeFile(bystander, "listed in every log below");
    const std::string listed = bystander.string() + "\n";
    writeFile(root_ / "no-prefix.log", listed);
    writeFile(root_ / "relative-prefix.log", "prefix=outside\n" + listed);
    // Leads to a folder that does exist, so the ".." in its name is the only thing wrong with it.
    writeFile(root_ / "climbing-prefix.log",
              "prefix=" + (outside_ / ".." / "outside").string() + "\n" + listed);
    writeFile(root_ / "missing-prefix.log", "prefix=" + (outside_ / "gone").string() + "\n" +
                                                (outside_ / "gone" / "x").string() + "\n");
    writeFile(root_ / "empty.log", "");

    struct Case {
        const char* name;
        QStringList arguments;
    };
    const auto inRoot = [&](const char* name) { return q(root_ / name); };
    const Case cases[] = {
        {"no arguments", {}},
        {"other option", {QStringLiteral("-x"), inRoot("no-prefix.log")}},
        {"no log path", {QStringLiteral("-n")}},
        {"empty log path", {QStringLiteral("-n"), QString()}},
        {"extra argument",
         {QStringLiteral("-n"), inRoot("no-prefix.log"), inRoot("no-prefix.log")}},
        {"missing log", {QStringLiteral("-n"), inRoot("nothing-here.log")}},
        {"folder as log", {QStringLiteral("-n"), q(outside_)}},
        {"device as log", {QStringLiteral("-n"), QStringLiteral("/dev/zero")}},
        {"empty log", {QStringLiteral("-n"), inRoot("empty.log")}},
        {"no prefix line", {QStringLiteral("-n"), inRoot("no-prefix.log")}},
        {"relative prefix", {QStringLiteral("-n"), inRoot("relative-prefix.log")}},
        {"prefix with ..", {QStringLiteral("-n"), inRoot("climbing-prefix.log")}},
        {"prefix gone", {QStringLiteral("-n"), inRoot("missing-prefix.log")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs the tool from the build, as nothing is installed here. /dev/zero never ends, so a
        // tool that tried to read it whole would be killed after 10 seconds and finished would be
        // false.
        const ProcessRun run = runHeadless(QStringLiteral(WAVELON_ST6UNST), c.arguments, 10000);
        EXPECT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_FALSE(run.output.trimmed().isEmpty());
        EXPECT_TRUE(present(bystander));
    }
}

}  // namespace
}  // namespace wavelon
