#include "platform/controls/FormColor.h"

#include <QGuiApplication>

#include <array>

namespace wavelon {
namespace {

// A system colour either follows a palette role that means the same thing, or, where Qt
// has no such role (desktop, title bars, window frame), keeps the classic scheme's value.
struct SystemColor {
    bool themed;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
    QRgb classic;
};

constexpr SystemColor themed(QPalette::ColorGroup group, QPalette::ColorRole role) {
    return {true, group, role, 0};
}

constexpr SystemColor classic(QRgb rgb) { return {false, QPalette::Active, QPalette::NoRole, rgb}; }

// Index nn of &H800000nn&, in the platform's order of system colours.
constexpr std::array<SystemColor, 25> systemColors{{
    themed(QPalette::Active, QPalette::Button),           // 0 scroll bars
    classic(0xFF3A6EA5),                                  // 1 desktop
    classic(0xFF0A246A),                                  // 2 active title bar
    classic(0xFF808080),                                  // 3 inactive title bar
    themed(QPalette::Active, QPalette::Window),           // 4 menu bar
    themed(QPalette::Active, QPalette::Base),             // 5 window background
    classic(0xFF000000),                                  // 6 window frame
    themed(QPalette::Active, QPalette::WindowText),       // 7 menu text
    themed(QPalette::Active, QPalette::Text),             // 8 window text
    classic(0xFFFFFFFF),                                  // 9 title bar text
    themed(QPalette::Active, QPalette::Window),           // 10 active border
    themed(QPalette::Inactive, QPalette::Window),         // 11 inactive border
    classic(0xFF808080),                                  // 12 application workspace
    themed(QPalette::Active, QPalette::Highlight),        // 13 highlight
    themed(QPalette::Active, QPalette::HighlightedText),  // 14 highlighted text
    themed(QPalette::Active, QPalette::Button),           // 15 button face
    themed(QPalette::Active, QPalette::Dark),             // 16 button shadow
    themed(QPalette::Disabled, QPalette::WindowText),     // 17 grey text
    themed(QPalette::Active, QPalette::ButtonText),       // 18 button text
    classic(0xFFD4D0C8),                                  // 19 inactive title bar text
    themed(QPalette::Active, QPalette::Light),            // 20 button highlight
    themed(QPalette::Active, QPalette::Shadow),           // 21 3-D dark shadow
    themed(QPalette::Active, QPalette::Midlight),         // 22 3-D light
    themed(QPalette::Active, QPalette::ToolTipText),      // 23 tooltip text
    themed(QPalette::Active, QPalette::ToolTipBase),      // 24 tooltip background
}};

constexpr std::uint32_t systemColorFlag = 0x80000000u;

}  // namespace

QColor formColor(std::uint32_t value, const QPalette& palette) {
    if ((value & 0xFF000000u) == systemColorFlag) {
        const std::uint32_t index = value & 0x00FFFFFFu;
        if (index >= systemColors.size()) return QColor(Qt::black);
        const SystemColor& c = systemColors[index];
        return c.themed ? palette.color(c.group, c.role) : QColor::fromRgb(c.classic);
    }
    const int red = static_cast<int>(value & 0xFFu);
    const int green = static_cast<int>((value >> 8) & 0xFFu);
    const int blue = static_cast<int>((value >> 16) & 0xFFu);
    return QColor(red, green, blue);
}

QColor formColor(std::uint32_t value) { return formColor(value, QGuiApplication::palette()); }

}  // namespace wavelon
