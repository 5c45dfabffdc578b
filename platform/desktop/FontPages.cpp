/*
 * Finds the font files mapped into this process by parsing the kernel's map listing, and tells the
 * kernel to drop their resident pages. An application-wide event filter triggers this each time a
 * top-level widget is hidden.
 */
#include "platform/desktop/FontPages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string>
#include <utility>

namespace wavelon {
namespace {

bool endsWithFontExtension(std::string_view path) {
    static constexpr std::array<std::string_view, 3> kExtensions = {".ttf", ".otf", ".ttc"};
    return std::any_of(kExtensions.begin(), kExtensions.end(), [path](std::string_view ext) {
        return path.size() >= ext.size() &&
               std::equal(ext.begin(), ext.end(), path.end() - ext.size(), [](char a, char b) {
                   // Only the path's character is lowered, as the extensions are in lower case
                   // already: "A.TTF" matches ".ttf". The cast matters because tolower is
                   // undefined for negative char values.
                   return std::tolower(static_cast<unsigned char>(b)) == a;
               });
    });
}

// Cuts the next field off the front of the line, skipping the spaces before it. An exhausted line
// gives an empty field, so short lines need no check by the caller.
std::string_view nextField(std::string_view& line) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) return line = {};
    line.remove_prefix(start);
    const std::size_t end = std::min(line.find(' '), line.size());
    const std::string_view field = line.substr(0, end);
    line.remove_prefix(end);
    return field;
}

}  // namespace

std::vector<MappedRange> fontFileMappings(std::string_view maps) {
    std::vector<MappedRange> ranges;
    while (!maps.empty()) {
        const std::size_t end = std::min(maps.find('\n'), maps.size());
        std::string_view line = maps.substr(0, end);
        // The extra one removes the newline; the minimum covers a last line without one.
        maps.remove_prefix(std::min(end + 1, maps.size()));
        // address perms offset device inode path
        const std::string_view addresses = nextField(line);
        const std::string_view perms = nextField(line);
        for (int skipped = 0; skipped < 3; ++skipped) nextField(line);
        const std::size_t pathStart = line.find_first_not_of(' ');
        // The second permission character is the write flag: "r--p" passes, "rw-p" does not.
        // Dropping privately written pages would lose their changes.
        if (pathStart == std::string_view::npos || perms.size() < 2 || perms[1] != '-') continue;
        if (!endsWithFontExtension(line.substr(pathStart))) continue;
        const std::size_t dash = addresses.find('-');
        if (dash == std::string_view::npos) continue;
        MappedRange range{};
        const char* first = addresses.data();
        // Addresses are hexadecimal without a prefix, and the end is exclusive:
        // "7f10a000-7f10c000" spans 0x2000 bytes.
        const auto [beginEnd, beginError] = std::from_chars(first, first + dash, range.begin, 16);
        const auto [endEnd, endError] =
            std::from_chars(first + dash + 1, first + addresses.size(), range.end, 16);
        if (beginError != std::errc{} || endError != std::errc{} || range.end <= range.begin)
            continue;
        ranges.push_back(range);
    }
    return ranges;
}

void releaseFontFilePages() {
    std::string maps;
    if (const int fd = open("/proc/self/maps", O_RDONLY | O_CLOEXEC); fd >= 0) {
        char chunk[16384];
        // One read may return only part of the listing, so reading goes on until it gives zero or
        // an error. If the open failed, the text stays empty and nothing is released.
        for (ssize_t got; (got = read(fd, chunk, sizeof chunk)) > 0;) maps.append(chunk, got);
        close(fd);
    }
    // read-only private file pages: dropped ones are read again from the file on use
    for (const MappedRange& range : fontFileMappings(maps))
        madvise(reinterpret_cast<void*>(range.begin), range.end - range.begin, MADV_DONTNEED);
}

PagesOnWindowClose::PagesOnWindowClose(std::function<void()> alsoGiveBack)
    : alsoGiveBack_(std::move(alsoGiveBack)) {
    // The application object must exist before this is constructed.
    QCoreApplication::instance()->installEventFilter(this);
}

bool PagesOnWindowClose::eventFilter(QObject* watched, QEvent* event) {
    // The widget check comes first because the cast is unchecked. Hiding a control inside a window
    // releases nothing.
    if (event->type() == QEvent::Hide && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
        releaseFontFilePages();
        if (alsoGiveBack_) alsoGiveBack_();
    }
    return false;
}

}  // namespace wavelon
