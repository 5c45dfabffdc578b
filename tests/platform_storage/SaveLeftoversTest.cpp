#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/storage/PosixFileStore.h"
#include "tests/platform_storage/TempFolder.h"

namespace wavelon::testing {
namespace {

using Names = std::vector<std::string>;

std::string leftoverOf(pid_t pid) { return ".wavelon-save-" + std::to_string(pid) + "-0"; }

// A save killed midway leaves its temporary file; the next save into the folder removes
// it once its process is gone, and leaves alone what a running save or anyone else owns.
TEST(SaveLeftoversTest, NextSaveRemovesLeftoversOfSavesWhoseProcessIsGone) {
    const pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    const pid_t live = ::fork();
    if (live == 0) {
        ::pause();
        ::_exit(0);
    }

    TempFolder dir;
    const std::string deadLeftover = leftoverOf(dead);
    const std::string liveLeftover = leftoverOf(live);
    const std::string ownLeftover = leftoverOf(::getpid());
    for (const std::string& name :
         {deadLeftover, liveLeftover, ownLeftover, std::string(".wavelon-save-x-1"),
          leftoverOf(dead) + "x", std::string("keep.wvl")})
        dir.file(name, "partial");
    PosixFileStore store;
    EXPECT_EQ(store.replace(dir.path("album.wvl"), "new"), FileError::None);
    EXPECT_EQ(store.replace(dir.path("album.wvl"), "newer"), FileError::None);

    ::kill(live, SIGKILL);
    ::waitpid(live, nullptr, 0);
    Names expected{liveLeftover,       ownLeftover, ".wavelon-save-x-1",
                   deadLeftover + "x", "album.wvl", "keep.wvl"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dir.names(), expected);
}

}  // namespace
}  // namespace wavelon::testing
