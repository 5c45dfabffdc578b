#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace wavelon {

// FreeType maps each font file whole, and every glyph it reads maps the 64 KiB of the
// file around it (the kernel's fault-around), which stay resident although the glyph,
// once drawn, is kept as an image. A face of Hangul syllables so takes megabytes for a
// few dozen glyphs. These give the file's pages back; they stay in the page cache, so a
// glyph read later costs a minor fault.

struct MappedRange {
    std::uintptr_t begin;
    std::uintptr_t end;
};

// The read-only mappings of font files (.ttf, .otf, .ttc, any case) in the text of
// /proc/<pid>/maps.
std::vector<MappedRange> fontFileMappings(std::string_view maps);

// Gives back the resident pages of this process's font file mappings.
void releaseFontFilePages();

// Releases the font pages whenever a window is hidden: a closed dialog's texts need
// their glyphs no more, nor its code; `alsoGiveBack` then runs for other pages of that
// kind. Watches the whole application from its construction on.
class PagesOnWindowClose final : public QObject {
public:
    explicit PagesOnWindowClose(std::function<void()> alsoGiveBack = {});
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> alsoGiveBack_;
};

}  // namespace wavelon
