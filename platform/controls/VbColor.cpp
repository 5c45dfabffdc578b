#include "platform/controls/VbColor.h"

#include <QGuiApplication>

#include <array>

namespace wavelon {
namespace {

struct SystemColor {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Index nn of &H800000nn&, in the platform's order of system colours.
constexpr std::array<SystemColor, 25> systemColors{{
    {QPalette::Active, QPalette::Button},             // 0 scroll bars
    {QPalette::Active, QPalette::Highlight},          // 1 desktop
    {QPalette::Active, QPalette::Highlight},          // 2 active title bar
    {QPalette::Inactive, QPalette::Highlight},        // 3 inactive title bar
    {QPalette::Active, QPalette::Window},             // 4 menu bar
    {QPalette::Active, QPalette::Base},               // 5 window background
    {QPalette::Active, QPalette::Shadow},             // 6 window frame
    {QPalette::Active, QPalette::WindowText},         // 7 menu text
    {QPalette::Active, QPalette::Text},               // 8 window text
    {QPalette::Active, QPalette::HighlightedText},    // 9 title bar text
    {QPalette::Active, QPalette::Button},             // 10 active border
    {QPalette::Inactive, QPalette::Button},           // 11 inactive border
    {QPalette::Active, QPalette::Dark},               // 12 application workspace
    {QPalette::Active, QPalette::Highlight},          // 13 highlight
    {QPalette::Active, QPalette::HighlightedText},    // 14 highlighted text
    {QPalette::Active, QPalette::Button},             // 15 button face
    {QPalette::Active, QPalette::Dark},               // 16 button shadow
    {QPalette::Disabled, QPalette::WindowText},       // 17 grey text
    {QPalette::Active, QPalette::ButtonText},         // 18 button text
    {QPalette::Inactive, QPalette::HighlightedText},  // 19 inactive title bar text
    {QPalette::Active, QPalette::Light},              // 20 button highlight
    {QPalette::Active, QPalette::Shadow},             // 21 3-D dark shadow
    {QPalette::Active, QPalette::Midlight},           // 22 3-D light
    {QPalette::Active, QPalette::ToolTipText},        // 23 tooltip text
    {QPalette::Active, QPalette::ToolTipBase},        // 24 tooltip background
}};

constexpr std::uint32_t systemColorFlag = 0x80000000u;

}  // namespace

QColor vbColor(std::uint32_t value, const QPalette& palette) {
    if ((value & 0xFF000000u) == systemColorFlag) {
        const std::uint32_t index = value & 0x00FFFFFFu;
        if (index >= systemColors.size()) return QColor(Qt::black);
        const SystemColor& c = systemColors[index];
        return palette.color(c.group, c.role);
    }
    const int red = static_cast<int>(value & 0xFFu);
    const int green = static_cast<int>((value >> 8) & 0xFFu);
    const int blue = static_cast<int>((value >> 16) & 0xFFu);
    return QColor(red, green, blue);
}

QColor vbColor(std::uint32_t value) { return vbColor(value, QGuiApplication::palette()); }

}  // namespace wavelon
