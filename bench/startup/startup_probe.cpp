// Launches a program under an X server and tells when each of its windows, found
// by a part of its title, was first painted as it finally stays: the milliseconds
// from the launch to the first of the polls from which on the window's pixels no
// longer change. Fair to any program, since it needs to know nothing of what the
// windows show; it only asks that they settle. Every top-level window is
// redirected off screen (Composite, automatic), so that a window's own pixels are
// read even where another window covers it, as the overlays cover each other.
//
//   bench_startup_probe SETTLE_MS TIMEOUT_MS TITLE... -- PROGRAM ARGS...
//
// Prints one line per title: "MILLISECONDS TITLE", or "- TITLE" when the window
// never appeared. The program is ended with SIGTERM at the end.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xcomposite.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

int ignoreErrors(Display*, XErrorEvent*) { return 0; }

std::string titleOf(Display* display, Window window) {
    static const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    static const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(display, window, &name) && name) {
            title = name;
            XFree(name);
        }
    }
    return title;
}

// Viewable windows among the root's children and their children (a window
// manager, if any, puts its frame between).
void viewableWindows(Display* display, Window parent, int depth, std::vector<Window>& out) {
    Window root, parentOut;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &parentOut, &children, &count))
        return;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable) {
            out.push_back(children[i]);
            if (depth > 0)
                viewableWindows(display, children[i], depth - 1, out);
        }
    }
    if (children)
        XFree(children);
}

// A hash of eight rows spread over the window, each whole.
bool sample(Display* display, Window window, std::size_t& hash) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.width <= 0 || attributes.height <= 0)
        return false;
    hash = std::size_t(attributes.width) * 31 + std::size_t(attributes.height);
    for (int i = 0; i < 8; ++i) {
        const int y = attributes.height * (2 * i + 1) / 16;
        XImage* row = XGetImage(display, window, 0, y, unsigned(attributes.width), 1, AllPlanes, ZPixmap);
        if (!row)
            return false;
        for (int x = 0; x < attributes.width; ++x)
            hash = hash * 1000003u ^ XGetPixel(row, x, 0);
        XDestroyImage(row);
    }
    return true;
}

struct Watched {
    std::string title;
    Window window = 0;
    std::vector<std::pair<double, std::size_t>> samples;  // milliseconds, hash
};

double since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    int separator = 1;
    while (separator < argc && std::strcmp(argv[separator], "--") != 0)
        ++separator;
    if (argc < 5 || separator >= argc - 1 || separator < 4) {
        std::fprintf(stderr, "usage: %s SETTLE_MS TIMEOUT_MS TITLE... -- PROGRAM ARGS...\n", argv[0]);
        return 2;
    }
    const double settleMs = std::atof(argv[1]);
    const double timeoutMs = std::atof(argv[2]);
    std::vector<Watched> watched;
    for (int i = 3; i < separator; ++i)
        watched.push_back({argv[i], 0, {}});

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    int event, error;
    if (!XCompositeQueryExtension(display, &event, &error)) {
        std::fprintf(stderr, "the X server has no Composite extension\n");
        return 2;
    }
    XCompositeRedirectSubwindows(display, DefaultRootWindow(display), CompositeRedirectAutomatic);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[separator + 1], argv + separator + 1);
        _exit(127);
    }

    double lastChange = 0;
    for (;;) {
        const double now = since(start);
        std::vector<Window> windows;
        viewableWindows(display, DefaultRootWindow(display), 1, windows);
        bool allFound = true;
        for (Watched& w : watched) {
            if (!w.window)
                for (Window candidate : windows)
                    if (titleOf(display, candidate).find(w.title) != std::string::npos) {
                        w.window = candidate;
                        break;
                    }
            std::size_t hash;
            if (!w.window || !sample(display, w.window, hash)) {
                allFound = false;
                continue;
            }
            if (w.samples.empty() || w.samples.back().second != hash)
                lastChange = now;
            w.samples.emplace_back(now, hash);
        }
        if ((allFound && now - lastChange >= settleMs) || now >= timeoutMs)
            break;
        int status;
        if (waitpid(child, &status, WNOHANG) == child)
            break;
        usleep(1000);
    }

    for (const Watched& w : watched) {
        if (w.samples.empty()) {
            std::printf("- %s\n", w.title.c_str());
            continue;
        }
        // The first sample of the last run of equal ones.
        std::size_t first = w.samples.size() - 1;
        while (first > 0 && w.samples[first - 1].second == w.samples.back().second)
            --first;
        std::printf("%.1f %s\n", w.samples[first].first, w.title.c_str());
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return 0;
}
