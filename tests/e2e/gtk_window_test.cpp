// Real windows through the GTK backend, for gtk_window_test.sh: it paints a known
// colour, paints a blue mark where it is clicked, and writes the input it gets to
// the log file named on the command line, one line each. Keys of the framed window
// act: O opens the file chooser, C and V copy and paste through the clipboard,
// D and E disable and enable the frameless window. The close box ends it with code 0.

#include <cairo.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "platform/display/gtk/gtk_backend.h"

namespace {

// The framed window's client area and its picture share this size, so one present covers the whole
// window.
constexpr int width = 400;
constexpr int height = 300;

// Owns one cairo image surface. Copying is deleted because two owners would each give up the same
// single reference.
class Surface {
public:
    Surface(int w, int h) : s_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)) {}
    ~Surface() { cairo_surface_destroy(s_); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    cairo_surface_t* get() const { return s_; }
    // Colour parts run from 0 to 1. Each call uses a fresh context, so no source or path is
    // carried over from an earlier fill.
    void fill(double r, double g, double b, int x, int y, int w, int h) {
        cairo_t* cr = cairo_create(s_);
        cairo_set_source_rgb(cr, r, g, b);
        cairo_rectangle(cr, x, y, w, h);
        cairo_fill(cr);
        cairo_destroy(cr);
    }

private:
    cairo_surface_t* s_;
};

// Turns the backend's callbacks into log lines and into calls back to the backend. It keeps
// references to the backend and the surface, so both must outlive it.
class LoggingSink : public display::InputSink {
public:
    LoggingSink(display::Backend& backend, Surface& surface, const std::string& logPath)
        : backend_(backend), surface_(surface), log_(logPath) {}

    // Both ids stay 0 until main stores what createWindow returns. The callbacks compare against
    // them to tell the two windows apart.
    display::NativeId framed = 0;
    display::NativeId frameless = 0;
    bool done = false;

    void mouseMove(display::NativeId, int, int, unsigned) override {}
    void mouseButton(display::NativeId w, display::MouseButton b, bool down, int x, int y,
                     unsigned modifiers) override {
        // Logged for any mouse button, so the log shows whether the frameless window still gets
        // presses after D has disabled it.
        if (w == frameless && down) write("frameless down");
        if (w != framed || b != display::MouseButton::Left) return;
        write((down ? "down " : "up ") + std::to_string(x) + " " + std::to_string(y) + " " +
              std::to_string(modifiers));
        if (!down) return;
        // Only the mark's rectangle is presented: the rest must stay as it was.
        surface_.fill(0, 0, 1, x - 10, y - 10, 20, 20);
        // The same rectangle goes to fill and present: a click at 100,80 covers x 90 to 109 and y
        // 70 to 89.
        backend_.present(framed, surface_.get(), x - 10, y - 10, 20, 20);
    }
    void mouseWheel(display::NativeId, int notches, int, int) override {
        write("wheel " + std::to_string(notches));
    }
    void mouseLeave(display::NativeId) override {}
    void key(display::NativeId w, unsigned virtualKey, bool down, unsigned modifiers) override {
        if (w != framed) return;
        if (!down) return;
        write("key " + std::to_string(virtualKey) + " " + std::to_string(modifiers));
        const bool plain = modifiers == 0;
        // Letter keys carry the code of their capital whether or not Shift is held, so 'O' with no
        // modifiers is the plain o key.
        if (virtualKey == 'O' && plain) chooseFile();
        if (virtualKey == 'C' && plain) backend_.setClipboardText("剪贴板 text");
        if (virtualKey == 'V' && plain) write("paste " + backend_.clipboardText());
        if ((virtualKey == 'D' || virtualKey == 'E') && plain) {
            // One comparison gives the new state: E passes true and D passes false.
            backend_.setEnabled(frameless, virtualKey == 'E');
            write(virtualKey == 'E' ? "enabled" : "disabled");
        }
    }
    void text(display::NativeId w, std::string_view utf8) override {
        if (w == framed) write("text " + std::string(utf8));
    }
    // A close request for either window is logged, but only the framed one ends the main loop.
    void closeRequested(display::NativeId w) override {
        write("close");
        if (w == framed) done = true;
    }
    void focusChanged(display::NativeId w, bool focused) override {
        if (w == framed) write(focused ? "focus in" : "focus out");
    }
    void moved(display::NativeId, int, int) override {}
    // Nothing is repainted on request here, so uncovered parts have to come from what the backend
    // was given by present.
    void exposed(display::NativeId) override {}

private:
    void chooseFile() {
        display::FileChooserRequest request;
        request.parent = framed;
        request.title = "选择队伍标志";
        request.filters = {{"PNG图片", "*.png"}, {"所有文件", ""}};
        request.initialFilter = 7;  // beyond the filters: the first
        const std::optional<std::string> chosen = backend_.chooseFile(request);
        write(chosen ? "chosen " + *chosen : "cancelled");
    }
    // std::endl flushes every line, so a script can read the log while the program is still
    // running.
    void write(const std::string& line) { log_ << line << std::endl; }

    display::Backend& backend_;
    Surface& surface_;
    std::ofstream log_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: e2e_gtk_window LOG-FILE\n";
        return 2;
    }
    // A missing display ends with code 1, wrong usage with code 2, so a caller can tell them
    // apart.
    auto backend = display::createGtkBackend();
    if (!backend) {
        std::cerr << "e2e_gtk_window: cannot open a display\n";
        return 1;
    }
    Surface orange(width, height);
    orange.fill(1, 0.5, 0, 0, 0, width, height);
    Surface blue(200, 100);
    blue.fill(0, 0, 1, 0, 0, 200, 100);

    LoggingSink sink(*backend, orange, argv[1]);
    // Set before the windows exist, so that events raised while they are created and shown already
    // have a receiver.
    backend->setSink(&sink);

    display::WindowSpec spec;
    spec.title = "测试窗口";
    spec.x = 40;
    spec.y = 40;
    spec.clientWidth = width;
    spec.clientHeight = height;
    spec.framed = true;
    spec.iconWidth = 2;
    spec.iconHeight = 2;
    // One value for each pixel of the 2 by 2 icon, hence four.
    spec.iconPixels = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x80000000};
    sink.framed = backend->createWindow(spec);

    display::WindowSpec plain;
    plain.title = "无框窗口";
    // The framed window's client area is placed at 40 and is 400 wide, ending near 440, so the two
    // windows do not cover each other.
    plain.x = 600;
    plain.y = 40;
    plain.clientWidth = 200;
    plain.clientHeight = 100;
    sink.frameless = backend->createWindow(plain);

    backend->present(sink.framed, orange.get(), 0, 0, width, height);
    backend->present(sink.frameless, blue.get(), 0, 0, 200, 100);
    backend->showWindow(sink.framed, true);
    backend->showWindow(sink.frameless, true);

    while (!sink.done) backend->dispatchEvents(true);
    // The windows are destroyed here because locals go in reverse order: by the time the backend's
    // own destructor runs, the sink is already gone.
    backend->destroyWindow(sink.frameless);
    backend->destroyWindow(sink.framed);
    return 0;
}
