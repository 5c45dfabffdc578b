#pragma once

// Which windows follow a drag of the main window's drag strip. The rows are tried in
// order; the first whose edge test holds decides:
//  1. Any button state other than the left button alone: nothing moves.
//  2. Neither list window is visible: the main window moves alone.
//  3. M's left edge on P's or R's right edge: all three move if M and P overlap
//     vertically, otherwise M alone.
//  4. M's right edge on P's or R's left edge: all three move if M overlaps P or R
//     vertically, otherwise M alone.
//  5. M's top edge on P's or R's bottom edge, or M's bottom edge on P's or R's top edge:
//     all three move if M overlaps P or R horizontally, otherwise M alone.
//  6. Otherwise the main window moves alone.
// M is the main window, P the play-list window, R the file registration window. Edges
// are compared exactly; overlaps include touching. Both list windows move together,
// shown or hidden, once the main window is docked to either.

namespace wavelon {

// A window's place and size in screen twips (15 per pixel). Fractions are allowed, as
// window places come from the platform in twips that need not be whole.
struct TwipRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

enum class DockMove {
    None,          // nothing moves, not even the main window
    MainOnly,      // the main window alone
    MainAndLists,  // the play-list and file registration windows, then the main window
};

// The left mouse button alone, as the drag strip's MouseMove reports its button state.
inline constexpr int kLeftButtonOnly = 1;

DockMove dockingDecision(int buttonState, const TwipRect& main, const TwipRect& playList,
                         bool playListVisible, const TwipRect& fileList, bool fileListVisible);

}  // namespace wavelon
