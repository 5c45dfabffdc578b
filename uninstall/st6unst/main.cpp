// st6unst: removes what an install log lists. Usage: st6unst -n <log>
#include "uninstall/st6unst/FailureNotice.h"
#include "uninstall/st6unst/InstallRemoval.h"
#include "uninstall/st6unst/RemovalReport.h"

#include <filesystem>
#include <string_view>

int main(int argc, char** argv) {
    using namespace wavelon;
    constexpr int kNothingDone = 2;

    // argc counts the program name, so 3 means -n and one path; an empty path stops here, before
    // absolute().
    if (argc != 3 || std::string_view(argv[1]) != "-n" || std::string_view(argv[2]).empty()) {
        showFailureNotice(usageText(), argc, argv);
        return kNothingDone;
    }
    // Resolved against the current directory: started in /opt/app, a bare setup.log becomes
    // /opt/app/setup.log.
    const RemovalOutcome outcome = removeInstall(std::filesystem::absolute(argv[2]));
    if (!outcome.message.empty()) showFailureNotice(outcome.message, argc, argv);
    return outcome.exitCode;
}
