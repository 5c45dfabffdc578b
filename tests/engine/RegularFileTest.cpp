// The engine's own reads of a file's bytes, which run on the UI thread.
#include "engine/gst/RegularFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace wavelon {
namespace {

class RegularFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/wavelon-regular-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        dir_ = pattern;
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }
    std::string dir_;
};

// A path swapped for one of these after its check would have blocked open() (a FIFO
// without a writer) or read for ever (a device); none is opened, and none waits.
TEST_F(RegularFileTest, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
    const std::string fifo = dir_ + "/song.mp3";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, std::string("/dev/zero"), dir_, dir_ + "/missing"}) {
        const RegularFile file(path);
        EXPECT_FALSE(file.isOpen()) << path;
        EXPECT_FALSE(file.readAt(0, 16)) << path;
    }
}

TEST_F(RegularFileTest, ReadsAtOffsetsAndStopsAtTheEnd) {
    const std::string path = dir_ + "/bytes";
    std::ofstream(path, std::ios::binary) << "0123456789";
    const RegularFile file(path);
    ASSERT_TRUE(file.isOpen());
    EXPECT_EQ(file.size(), 10u);
    const struct {
        uint64_t offset;
        size_t count;
        std::string expected;
    } cases[] = {{0, 4, "0123"}, {6, 10, "6789"}, {10, 4, ""}, {20, 4, ""}};
    for (const auto& c : cases) {
        const auto bytes = file.readAt(c.offset, c.count);
        ASSERT_TRUE(bytes) << c.offset;
        EXPECT_EQ(std::string(bytes->begin(), bytes->end()), c.expected) << c.offset;
    }
}

}  // namespace
}  // namespace wavelon
