// libFuzzer target for the command line and the locations it names: the input is the
// arguments, each ended by a NUL. Help and version end the line; every local location
// is a clean absolute path that its own file URI gives back, every stream a stream URL.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/OpenLocation.h"
#include "core/StartArguments.h"
#include "fuzz/FuzzCheck.h"
#include "text/PlainText.h"

using namespace wavelon;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> arguments;
    while (!text.empty()) {
        const std::size_t end = text.find('\0');
        arguments.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    const StartArguments parsed = parseStartArguments(arguments);
    if (parsed.action == StartArguments::Action::Help ||
        parsed.action == StartArguments::Action::Version)
        fuzz::check(parsed.locations.empty());
    fuzz::check(parsed.locations.size() <= arguments.size());
    if (parsed.action == StartArguments::Action::Invalid) fuzz::check(!parsed.badOption.empty());

    for (const std::string& location : parsed.locations) {
        const OpenLocation found = classifyLocation(location, "/home/user");
        switch (found.kind) {
            case OpenKind::Album:
            case OpenKind::Media:
                fuzz::check(fuzz::isCleanAbsolutePath(found.location));
                fuzz::check(classifyLocation(fileUri(found.location), "") == found);
                break;
            case OpenKind::Stream:
                fuzz::check(isStreamUrl(found.location));
                break;
            case OpenKind::Unsupported:
                fuzz::check(found.location.empty());
                break;
        }
    }
    return 0;
}
