/*
 * Checks which state folder the environment leads to and how makeFolders() creates it on disk. The
 * first test sets XDG_STATE_HOME and HOME through Variable objects, which put the old values back
 * at the end of each case. The others work inside a TempFolder.
 */
#include "platform/storage/StateFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <optional>

#include "tests/platform_storage/TempFolder.h"

namespace wavelon {
namespace {

using testing::permissions;
using testing::TempFolder;

// Sets an environment variable for the test's length.
class Variable {
public:
    // A null value unsets the variable, which is not the same as setting it empty. The old text is
    // copied because setenv() may overwrite what getenv() pointed to.
    Variable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~Variable() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(StateFolder, FollowsXdgStateHomeElseHome) {
    struct Case {
        const char* state;
        const char* home;
        std::string folder;
    };
    // An empty or relative XDG_STATE_HOME counts as unset, and without an absolute HOME the answer
    // is empty.
    for (const Case& c : {Case{"/tmp/st", "/home/u", "/tmp/st/wavelon"},
                          Case{nullptr, "/home/u", "/home/u/.local/state/wavelon"},
                          Case{"", "/home/u", "/home/u/.local/state/wavelon"},
                          Case{"relative/st", "/home/u", "/home/u/.local/state/wavelon"},
                          Case{nullptr, nullptr, ""}, Case{nullptr, "relative", ""}}) {
        Variable state("XDG_STATE_HOME", c.state);
        Variable home("HOME", c.home);
        EXPECT_EQ(stateFolder(), c.folder) << (c.state ? c.state : "(unset)");
    }
}

TEST(StateFolder, MakesMissingFoldersPrivate) {
    TempFolder temp;
    const std::string folder = temp.path("a/b/wavelon");
    ASSERT_TRUE(makeFolders(folder));
    EXPECT_EQ(permissions(folder), 0700u);
    // Parents made on the way are private too, not just the last folder.
    EXPECT_EQ(permissions(temp.path("a")), 0700u);
    EXPECT_TRUE(makeFolders(folder));  // already there
}

TEST(StateFolder, AFileInTheWayIsNoFolder) {
    TempFolder temp;
    temp.file("wavelon", "x");
    EXPECT_FALSE(makeFolders(temp.path("wavelon")));
    // Checked before the next call can change errno.
    EXPECT_EQ(errno, ENOTDIR);
    EXPECT_FALSE(makeFolders(temp.path("wavelon/below")));
}

}  // namespace
}  // namespace wavelon
