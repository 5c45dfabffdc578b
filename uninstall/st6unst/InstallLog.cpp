/*
 * Reads an install log and turns it into a prefix and entries, or into an error that refuses it
 * whole. readInstallLog() opens the file, readOpenLog() checks and reads it through that one
 * descriptor, and parseInstallLog() judges the text alone, without looking at the disk. The path
 * helpers are purely lexical too, and strictlyBelow() is given normalised paths here so that
 * different spellings of one folder compare alike.
 */
#include "uninstall/st6unst/InstallLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <iterator>

namespace wavelon {

namespace {

constexpr std::string_view kPrefixKey = "prefix=";
// Bounds the buffer that readOpenLog() allocates from the file's size: 16777216 bytes still pass,
// one more is refused.
constexpr std::uintmax_t kMaxLogBytes = 16 * 1024 * 1024;

// "a\r\n\nb" gives "a" and "b": one CR is cut, the empty line is dropped, and the last line needs
// no LF.
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

InstallLogRead readOpenLog(int fd, const std::filesystem::path& path) {
    InstallLogRead read;
    struct stat status {};
    // Asked of the descriptor and not of the path, so the file checked and measured is the one
    // read.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        read.error = "설치 기록 파일을 열 수 없습니다: " + path.string();
        return read;
    }
    if (static_cast<std::uintmax_t>(status.st_size) > kMaxLogBytes) {
        read.error = "설치 기록 파일이 너무 큽니다: " + path.string();
        return read;
    }
    std::string text(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t got = ::read(fd, text.data() + done, text.size() - done);
        if (got < 0 && errno == EINTR) continue;
        // Zero means the file ended before the size fstat() gave; the rest of the buffer is still
        // NUL bytes and must not be parsed.
        if (got <= 0) {
            read.error = "설치 기록 파일을 읽을 수 없습니다: " + path.string();
            return read;
        }
        done += static_cast<std::size_t>(got);
    }
    read = parseInstallLog(text);
    // Set after parsing, because the parser's result replaces the whole of `read`.
    read.file = {status.st_dev, status.st_ino};
    return read;
}

}  // namespace

bool climbsUp(const std::filesystem::path& path) {
    for (const std::filesystem::path& part : path)
        if (part == "..") return true;
    return false;
}

std::filesystem::path normalisedPath(const std::filesystem::path& path) {
    std::filesystem::path normal = path.lexically_normal();
    // "/opt/w/" keeps its slash when normalised and so has no filename; parent_path() takes the
    // slash off. The root has no filename either, but must stay "/".
    if (!normal.has_filename() && normal != normal.root_path()) normal = normal.parent_path();
    return normal;
}

bool strictlyBelow(const std::filesystem::path& path, const std::filesystem::path& folder) {
    const std::filesystem::path relative = path.lexically_relative(folder);
    // Seen from "/opt/w", "/opt/w/a" gives "a" and passes, "/opt/w" gives ".", and "/opt/wx" gives
    // "../wx", which a comparison of leading characters would have let through. An empty result
    // means that no relative path exists, as between an absolute and a relative one.
    return !relative.empty() && relative != "." && *relative.begin() != "..";
}

InstallLogRead parseInstallLog(std::string_view text) {
    InstallLogRead read;
    // the system would read a path only up to a NUL: what it removed would not be
    // what the line names
    if (text.find('\0') != std::string_view::npos) {
        read.error = "설치 기록에 NUL 문자가 든 줄이 있어 제거하지 않았습니다.";
        return read;
    }
    std::vector<std::string> lines = splitLines(text);
    if (lines.empty() || !lines.front().starts_with(kPrefixKey)) {
        read.error = "설치 기록의 첫 줄에 설치 위치(prefix=)가 없습니다.";
        return read;
    }
    const std::filesystem::path prefix = lines.front().substr(kPrefixKey.size());
    if (!prefix.is_absolute()) {
        read.error = "설치 위치가 절대 경로가 아닙니다: " + prefix.string();
        return read;
    }
    // Tested on the path as written: normalising would fold "/opt/a/../b" into "/opt/b" and hide
    // the "..".
    if (climbsUp(prefix)) {
        read.error = "설치 위치에 '..'가 들어 있습니다: " + prefix.string();
        return read;
    }
    if (normalisedPath(prefix) == prefix.root_path()) {
        read.error = "설치 위치가 루트 폴더(/)입니다: 제거하지 않았습니다.";
        return read;
    }
    // a log that names anything outside its own prefix was not written by the install
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
        const std::filesystem::path entry(*line);
        if (!entry.is_absolute() || climbsUp(entry) ||
            !strictlyBelow(normalisedPath(entry), normalisedPath(prefix))) {
            read.error = "설치 위치 밖의 항목이 있어 제거하지 않았습니다: " + *line;
            return read;
        }
    }
    // The log is filled in only once every line has passed, so a refusal carries no entries.
    read.log.prefix = prefix;
    read.log.entries.assign(std::make_move_iterator(lines.begin() + 1),
                            std::make_move_iterator(lines.end()));
    return read;
}

InstallLogRead readInstallLog(const std::filesystem::path& path) {
    InstallLogRead read;
    // O_NONBLOCK: a pipe named here must not hold the tool before it is seen to be one
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        read.error = "설치 기록 파일을 열 수 없습니다: " + path.string();
        return read;
    }
    read = readOpenLog(fd, path);
    ::close(fd);
    return read;
}

}  // namespace wavelon
