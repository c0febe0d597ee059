// Prints the windows under the pointer, one id a line in decimal, from the root's
// child down to the deepest: e2e_pointer_windows. Under a window manager the first
// is the frame and a later one the client; without one the first is the client.

#include <X11/Xlib.h>

#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "e2e_pointer_windows: cannot open the display\n");
        return 2;
    }
    Window at = DefaultRootWindow(display);
    for (int depth = 0; depth < 64; ++depth) {
        Window root = 0, child = 0;
        int rootX = 0, rootY = 0, x = 0, y = 0;
        unsigned mask = 0;
        if (!XQueryPointer(display, at, &root, &child, &rootX, &rootY, &x, &y, &mask) || !child) break;
        std::printf("%lu\n", static_cast<unsigned long>(child));
        at = child;
    }
    XCloseDisplay(display);
    return 0;
}
