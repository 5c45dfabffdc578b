#include <gtest/gtest.h>

#include "core/Docking.h"

namespace wavelon {
namespace {

// The main window is 3555 × 2340 twips; the list windows are placed as the player
// opens them: the play list below, the file registration window to the right.
constexpr TwipRect kMain{1500, 1500, 3555, 2340};
constexpr TwipRect kPlayListBelow{1500, 3840, 3555, 3000};
constexpr TwipRect kFileListRight{5055, 1500, 4000, 5000};
constexpr TwipRect kFarAway{20000, 20000, 3000, 3000};

struct DockCase {
    const char* name;
    int buttons;
    TwipRect p;
    bool pVisible;
    TwipRect r;
    bool rVisible;
    DockMove move;
};

TEST(Docking, DecisionRows) {
    const DockCase cases[] = {
        {"right button", 2, kPlayListBelow, true, kFileListRight, true, DockMove::None},
        {"left and right", 3, kPlayListBelow, true, kFileListRight, true, DockMove::None},
        {"both hidden", 1, kPlayListBelow, false, kFileListRight, false, DockMove::MainOnly},
        {"play list below", 1, kPlayListBelow, true, kFarAway, false, DockMove::MainAndLists},
        {"play list below, hidden file list follows", 1, kPlayListBelow, true, kFileListRight,
         false, DockMove::MainAndLists},
        {"file list right, play list below", 1, kPlayListBelow, false, kFileListRight, true,
         DockMove::MainAndLists},
        // row 4 through the file list alone, the play list far away (no overlap with P)
        {"file list right, play list far", 1, kFarAway, true, kFileListRight, true,
         DockMove::MainAndLists},
        {"both dragged away",
         1,
         kFarAway,
         true,
         {30000, 500, 4000, 5000},
         true,
         DockMove::MainOnly},
        // row 5: M's bottom on P's top, but P wholly to the right
        {"play list below but off to the right",
         1,
         {9000, 3840, 3555, 3000},
         true,
         kFarAway,
         false,
         DockMove::MainOnly},
        // row 5 through M's top on P's bottom
        {"play list above",
         1,
         {1500, -1500, 3555, 3000},
         true,
         kFarAway,
         false,
         DockMove::MainAndLists},
        // row 3: M's left on P's right and overlapping vertically
        {"play list on the left",
         1,
         {-2055, 1000, 3555, 3000},
         true,
         kFarAway,
         false,
         DockMove::MainAndLists},
        // row 3 decides even though M's bottom is also on R's top (row 5 is not tried)
        {"row 3 fails before row 5",
         1,
         {-2055, 9000, 3555, 3000},
         true,
         {1500, 3840, 3555, 3000},
         true,
         DockMove::MainOnly},
        // a play list touching only M's bottom-right corner: row 4, and touching counts
        {"corner touch",
         1,
         {5055, 3840, 3555, 3000},
         true,
         kFarAway,
         false,
         DockMove::MainAndLists},
        {"off by one twip", 1, {1500, 3841, 3555, 3000}, true, kFarAway, false, DockMove::MainOnly},
    };
    for (const DockCase& c : cases) {
        EXPECT_EQ(dockingDecision(c.buttons, kMain, c.p, c.pVisible, c.r, c.rVisible), c.move)
            << c.name;
    }
}

// A drag moves the windows by fractions of a pixel, so edges are compared as they are.
TEST(Docking, FractionalTwipsCompareExactly) {
    const TwipRect m{100.5, 200.25, 3555, 2340};
    const TwipRect pBelow{100.5, 2540.25, 3555, 3000};
    EXPECT_EQ(dockingDecision(1, m, pBelow, true, kFarAway, false), DockMove::MainAndLists);
    const TwipRect pNear{100.5, 2540.5, 3555, 3000};
    EXPECT_EQ(dockingDecision(1, m, pNear, true, kFarAway, false), DockMove::MainOnly);
}

}  // namespace
}  // namespace wavelon
