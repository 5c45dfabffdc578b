// Starts a program and reports, in seconds from its start, when its first top-level
// window was mapped and when that window first showed painted (non-black) pixels.
// Prints "<pid> <mapped> <painted>" and leaves the program running.
//
//   bench_first_paint <program> [args...]

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Answers false while the window is not viewable or gives no image, so the caller can simply ask
// again.
bool painted(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    XImage* image =
        XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    bool any = false;
    // Samples every third pixel of every third row, about one in nine, and stops at the first hit.
    // The mask drops the bits above the 24 colour bits, so opaque black, 0xFF000000, still counts
    // as black.
    for (int y = 0; y < attributes.height && !any; y += 3)
        for (int x = 0; x < attributes.width && !any; x += 3)
            any = (XGetPixel(image, x, y) & 0xFFFFFF) != 0;
    XDestroyImage(image);
    return any;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s program [args...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    // Asked for before the fork, and synced so that the server has the request by then; otherwise
    // a fast program could map its window unseen.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    // Taken before the fork, so process creation and loading count towards both figures.
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        // Reached only if execvp fails. _exit skips the exit handlers and stdio buffers inherited
        // from the parent.
        _exit(127);
    }

    Window mapped = 0;
    double mappedAt = -1;
    // Both waits share one limit of 30 seconds from the start: a window mapped at 12 leaves 18 for
    // painting.
    while (mapped == 0 && since(start) < 30) {
        // XPending does not block, unlike XNextEvent on an empty queue, so the time limit is still
        // checked when no event comes.
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            // Override-redirect windows, such as menus and tooltips, are passed over.
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                mapped = event.xmap.window;
                mappedAt = since(start);
                break;
            }
        }
        if (mapped == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    double paintedAt = -1;
    while (mapped != 0 && since(start) < 30) {
        if (painted(display, mapped)) {
            paintedAt = since(start);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A stage that was not reached prints as -1.0000.
    std::printf("%d %.4f %.4f\n", static_cast<int>(child), mappedAt, paintedAt);
    XCloseDisplay(display);
    return mapped != 0 && paintedAt >= 0 ? 0 : 1;
}
