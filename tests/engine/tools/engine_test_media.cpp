// Writes one tone file for the end-to-end scripts:
//   engine_test_media <path> [seconds] [frequency] [title] [artist] [copyright]
#include "TestMedia.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: %s <path> [seconds] [frequency] [title] [artist] [copyright]\n",
                     argv[0]);
        return 2;
    }
    wavelon::testmedia::ToneTags tags;
    if (argc > 4) tags.title = argv[4];
    if (argc > 5) tags.artist = argv[5];
    if (argc > 6) tags.copyright = argv[6];
    try {
        wavelon::testmedia::writeTone(argv[1], argc > 2 ? std::atof(argv[2]) : 2.0,
                                      argc > 3 ? std::atof(argv[3]) : 440.0, tags);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "engine_test_media: %s\n", error.what());
        return 1;
    }
    return 0;
}
