// The probe program with faults a test can ask for: a file that begins with
// "fault:crash", "fault:spin", "fault:swell" or "fault:hang" makes it die, burn CPU, eat
// memory or wait for ever, as GStreamer's elements do on some hostile files. Every other
// file is probed for real. Each path asked for is appended to the file named by
// PROBE_REQUEST_LOG, so a test can tell a kept result from a new probe, and so is
// "started <pid>" at each start of the program.

#include "probe/FileProbe.h"
#include "probe/ProbeMain.h"

#include <glib.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

std::string headOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string head(16, '\0');
    file.read(head.data(), std::streamsize(head.size()));
    head.resize(std::size_t(file.gcount()));
    return head;
}

wavelon::ProbeAnswer probeWithFaults(const std::string& path) {
    if (const char* log = std::getenv("PROBE_REQUEST_LOG"))
        std::ofstream(log, std::ios::app) << path << '\n';
    const std::string head = headOf(path);
    if (head.rfind("fault:crash", 0) == 0) std::raise(SIGSEGV);
    if (head.rfind("fault:spin", 0) == 0) {
        volatile unsigned long turns = 0;
        for (;;) turns = turns + 1;
    }
    if (head.rfind("fault:swell", 0) == 0) {
        for (;;) std::memset(g_malloc(64 << 20), 1, 64 << 20);
    }
    if (head.rfind("fault:hang", 0) == 0) {
        for (;;) ::pause();
    }
    return wavelon::probeFile(path);
}

}  // namespace

int main(int argc, char** argv) {
    if (const char* log = std::getenv("PROBE_REQUEST_LOG"))
        std::ofstream(log, std::ios::app) << "started " << ::getpid() << '\n';
    return wavelon::probeMain(argc, argv, probeWithFaults);
}
