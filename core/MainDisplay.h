#pragma once

#include <string>

namespace wavelon {

// The texts of the main window that the sequencer and the marquee set. Texts are UTF-8.
class MainDisplay {
public:
    virtual ~MainDisplay() = default;
    // Caption of the title label LblIndex.
    virtual void setLblIndexCaption(const std::string& text) = 0;
    // Tooltip of LblIndex; "" clears it.
    virtual void setLblIndexToolTip(const std::string& text) = 0;
    // The main window's caption.
    virtual void setWindowCaption(const std::string& text) = 0;
    // Caption of the bit-rate label LblReal.
    virtual void setLblRealCaption(const std::string& text) = 0;
    // Clears the status picture Picstatus to its back colour, erasing the progress bar.
    virtual void clearPicstatus() = 0;
};

}  // namespace wavelon
