// Writes the damaged files of the engine tests into a folder for the end-to-end scripts
// and prints their names, one a line:
//   engine_damaged_media <folder>
#include "DamagedFiles.h"

#include <cstdio>
#include <exception>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    namespace testmedia = wavelon::testmedia;
    const std::filesystem::path folder = argv[1];
    try {
        // the good files they are built on, made and removed again
        const std::filesystem::path mp3 = folder / "base.mp3", rm = folder / "base.rm";
        testmedia::writeTone(mp3.string(), 1);
        testmedia::writeTone(rm.string(), 1);
        const auto files = testmedia::damagedFiles(testmedia::readBytes(mp3.string()),
                                                   testmedia::readBytes(rm.string()));
        std::filesystem::remove(mp3);
        std::filesystem::remove(rm);
        for (const auto& file : files) {
            testmedia::writeBytes((folder / file.name).string(), file.bytes);
            std::printf("%s\n", file.name.c_str());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "engine_damaged_media: %s\n", error.what());
        return 1;
    }
    return 0;
}
