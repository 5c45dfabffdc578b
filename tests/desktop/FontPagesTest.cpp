/*
 * Checks which lines of a process's memory map count as font file mappings, and that giving those
 * pages back changes nothing that is drawn afterwards. The two drawing tests take the same path:
 * drawing text brings font pages into memory, residentFontKiB() sums what the kernel reports for
 * them, the pages are released, and the sum must then be zero. Where drawing leaves no font page
 * resident there is nothing to release, and they skip.
 */
#include "platform/desktop/FontPages.h"

#include "platform/controls/FormFont.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace wavelon {
namespace {

TEST(FontFileMappings, TakesReadOnlyFontFilesOnly) {
    // Four lines count: a plain one, a shared mapping with an upper-case extension, a path with a
    // blank in it, and a last line without a newline. A writable font file, a library, a name with
    // more after ".ttf", mappings without a path and an unreadable line do not.
    const std::string maps =
        "7f00a000-7f00b000 r--p 00000000 08:01 11 /usr/share/fonts/a/NanumGothic.ttf\n"
        "7f00b000-7f00c000 r--s 00000000 08:01 12 /usr/share/fonts/b/Serif.OTF\n"
        "7f00c000-7f00d000 r--p 00000000 08:01 13 /fonts/with blank/Collection.ttc\n"
        "7f00d000-7f00e000 rw-p 00000000 08:01 14 /tmp/written.ttf\n"
        "7f00e000-7f00f000 r-xp 00000000 08:01 15 /usr/lib/libfreetype.so.6\n"
        "7f00f000-7f010000 r--p 00000000 08:01 16 /usr/share/fonts/notes.ttf.txt\n"
        "7f010000-7f011000 rw-p 00000000 00:00 0 \n"
        "7f011000-7f012000 r--p 00000000 00:00 0\n"
        "garbage\n"
        "7f012000-7f013000 r--p 00000000 08:01 17 /usr/share/fonts/last.ttf";
    const std::vector<MappedRange> ranges = fontFileMappings(maps);
    ASSERT_EQ(ranges.size(), 4u);
    EXPECT_EQ(ranges[0].begin, 0x7f00a000u);
    EXPECT_EQ(ranges[0].end, 0x7f00b000u);
    EXPECT_EQ(ranges[1].begin, 0x7f00b000u);
    EXPECT_EQ(ranges[2].begin, 0x7f00c000u);
    EXPECT_EQ(ranges[3].end, 0x7f013000u);
    EXPECT_TRUE(fontFileMappings("").empty());
}

// Resident KiB of this process's font file mappings, from /proc/self/smaps.
long residentFontKiB() {
    std::ifstream file("/proc/self/smaps");
    const std::string smaps((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    long total = 0;
    bool inFont = false;
    std::size_t start = 0;
    while (start < smaps.size()) {
        std::size_t end = smaps.find('\n', start);
        if (end == std::string::npos) end = smaps.size();
        const std::string line = smaps.substr(start, end - start);
        start = end + 1;
        // A mapping's header has its first dash before its first blank, as in "7f00a000-7f00b000
        // r--p", and starts with a hex digit. An empty line finds neither, so the first comparison
        // fails before line[0] is read.
        if (line.find('-') < line.find(' ') && line.find(' ') != std::string::npos &&
            std::isxdigit(static_cast<unsigned char>(line[0]))) {
            // The answer holds for the field lines that follow, up to the next header.
            inFont = !fontFileMappings(line).empty();
        } else if (inFont && line.rfind("Rss:", 0) == 0) {
            total += std::stol(line.substr(4));
        }
    }
    return total;
}

QImage drawn(const QString& text) {
    QImage image(240, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(formFont(gulimFamily, 9));
    painter.drawText(4, 28, text);
    return image;
}

// The pages go, and text drawn afterwards, with glyphs cached and new, is as before.
TEST(FontFilePages, ReleasedAndReadAgainOnUse) {
    const QString text = QString::fromUtf8("연주 정지 이전곡 다음곡 12:34");
    const QString later = QString::fromUtf8("재생목록 열기 볼륨");
    const QImage first = drawn(text);
    if (residentFontKiB() == 0) GTEST_SKIP() << "no font file is mapped";
    releaseFontFilePages();
    EXPECT_EQ(residentFontKiB(), 0);
    EXPECT_EQ(drawn(text), first);
    // None of these syllables occur in the first text, so they are drawn here for the first time
    // after a release.
    const QImage laterFirst = drawn(later);
    releaseFontFilePages();
    EXPECT_EQ(drawn(later), laterFirst);
}

TEST(FontFilePages, ReleasedWhenAWindowIsHidden) {
    int alsoGivenBack = 0;
    PagesOnWindowClose release([&] { ++alsoGivenBack; });
    QWidget window;
    window.show();
    drawn(QString::fromUtf8("연주리스트 열기"));
    if (residentFontKiB() == 0) GTEST_SKIP() << "no font file is mapped";
    window.hide();
    EXPECT_EQ(residentFontKiB(), 0);
    EXPECT_EQ(alsoGivenBack, 1);
}

}  // namespace
}  // namespace wavelon
