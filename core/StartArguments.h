#pragma once

// The player's command line: wavelon [OPTION]... [LOCATION]...

#include <string>
#include <string_view>
#include <vector>

namespace wavelon {

struct StartArguments {
    enum class Action { Run, Help, Version, Invalid };
    Action action = Action::Run;
    // the arguments that are no options, in their order
    std::vector<std::string> locations;
    // the option that made the line invalid
    std::string badOption;
};

// -h/--help and --version answer at once wherever they stand; "--" ends the options,
// so a file whose name starts with "-" can follow it. A lone "-" is a location.
StartArguments parseStartArguments(const std::vector<std::string>& arguments);

std::string startHelpText(std::string_view program);
std::string startVersionText(std::string_view version);

}  // namespace wavelon
