/*
 * Compares the main window's rectangle with those of the two list windows to tell which windows a
 * drag moves. It keeps no state: the answer rests on the arguments of one call.
 */
#include "core/Docking.h"

namespace wavelon {

namespace {

bool overlapVertically(const TwipRect& a, const TwipRect& b) {
    return a.top + a.height >= b.top && b.top + b.height >= a.top;
}

bool overlapHorizontally(const TwipRect& a, const TwipRect& b) {
    return a.left + a.width >= b.left && b.left + b.width >= a.left;
}

DockMove followIf(bool condition) {
    return condition ? DockMove::MainAndLists : DockMove::MainOnly;
}

}  // namespace

DockMove dockingDecision(int buttonState, const TwipRect& m, const TwipRect& p,
                         bool playListVisible, const TwipRect& r, bool fileListVisible) {
    if (buttonState != kLeftButtonOnly) {
        return DockMove::None;
    }
    if (!playListVisible && !fileListVisible) {
        return DockMove::MainOnly;
    }
    // From here on a hidden list window's rectangle counts like a visible one's.
    if (m.left == p.left + p.width || m.left == r.left + r.width) {
        return followIf(overlapVertically(m, p));
    }
    // The right edge test solved for m.left: with M 3000 wide and P at 4500, M docks at 1500.
    if (m.left == p.left - m.width || m.left == r.left - m.width) {
        return followIf(overlapVertically(m, p) || overlapVertically(m, r));
    }
    if (m.top == p.top + p.height || m.top == r.top + r.height || m.top == p.top - m.height ||
        m.top == r.top - m.height) {
        return followIf(overlapHorizontally(m, p) || overlapHorizontally(m, r));
    }
    return DockMove::MainOnly;
}

}  // namespace wavelon
