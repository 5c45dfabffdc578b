/*
 * Sorts the command line into one action plus a list of locations, and builds the help and version
 * texts as returned strings without printing them.
 */
#include "core/StartArguments.h"

namespace wavelon {

StartArguments parseStartArguments(const std::vector<std::string>& arguments) {
    StartArguments parsed;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        // The length test sends an empty argument and a lone "-" to the locations; after "--" even
        // "--help" lands there.
        if (optionsEnded || argument.size() < 2 || argument.front() != '-') {
            parsed.locations.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "-h" || argument == "--help") {
            // Returns a fresh result, so locations and a bad option found earlier are dropped:
            // "--bogus --help" gives Help.
            return StartArguments{StartArguments::Action::Help, {}, {}};
        } else if (argument == "--version") {
            return StartArguments{StartArguments::Action::Version, {}, {}};
        } else if (parsed.action != StartArguments::Action::Invalid) {
            // The first unknown option is kept in badOption; the scan goes on, since a later help
            // or version option still wins.
            parsed.action = StartArguments::Action::Invalid;
            parsed.badOption = argument;
        }
    }
    return parsed;
}

std::string startHelpText(std::string_view program) {
    const std::string name(program);
    return "Usage: " + name + " [OPTION]... [FILE|FOLDER|ALBUM.wvl|LIST.m3u|LIST.pls|URL]...\n" +
           "Play music files, folders, play lists and Wavelon albums.\n"
           "\n"
           "An album replaces the play list; files, folders and lists are added to it,\n"
           "and the first of them starts playing. When Wavelon already runs, it takes\n"
           "them over and this start ends at once.\n"
           "\n"
           "  -h, --help     display this help and exit\n"
           "      --version  output version information and exit\n";
}

std::string startVersionText(std::string_view version) {
    return "wavelon " + std::string(version) + "\n";
}

}  // namespace wavelon
