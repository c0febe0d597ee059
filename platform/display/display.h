#pragma once
// How our top-level windows reach a screen and how input reaches them. The window
// system owns every pixel (one surface per top-level window); a backend only shows
// those surfaces and reports input. Two backends: gtk (real windows) and headless.

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace display {

using NativeId = std::uint64_t;  // 0 is no window

struct WindowSpec {
    std::string title;  // UTF-8
    int x = 0;          // place of the outer top-left corner on the screen
    int y = 0;
    int clientWidth = 0;
    int clientHeight = 0;
    bool framed = false;   // fixed frame with a title bar and a close box
    bool popup = false;    // a drop-down list or a tip: no frame, no taskbar entry, no focus
    bool topmost = false;
    // A dialog of another window of ours: kept above it, and modal for it (it blocks
    // input to that window while it is open). 0: a window of its own.
    NativeId transientFor = 0;
    int iconWidth = 0;     // premultiplied ARGB32 pixels, row by row; empty: no icon
    int iconHeight = 0;
    std::vector<std::uint32_t> iconPixels;
};

enum class MouseButton { Left, Right, Middle };

// Modifier bits reported with input.
constexpr unsigned ModShift = 1;
constexpr unsigned ModControl = 2;
constexpr unsigned ModLeftButton = 4;

// What a backend reports. Coordinates are client coordinates of the native window.
// Implemented by the window system.
class InputSink {
public:
    virtual ~InputSink() = default;
    virtual void mouseMove(NativeId window, int x, int y, unsigned modifiers) = 0;
    virtual void mouseButton(NativeId window, MouseButton button, bool down, int x, int y,
                             unsigned modifiers) = 0;
    virtual void mouseWheel(NativeId window, int notches, int x, int y) = 0;  // positive: away from the user
    virtual void mouseLeave(NativeId window) = 0;
    virtual void key(NativeId window, unsigned virtualKey, bool down, unsigned modifiers) = 0;
    virtual void text(NativeId window, std::string_view utf8) = 0;  // typed or committed by an input method
    virtual void closeRequested(NativeId window) = 0;
    virtual void focusChanged(NativeId window, bool focused) = 0;
    virtual void moved(NativeId window, int x, int y) = 0;
    virtual void exposed(NativeId window) = 0;  // the backend lost its copy: present everything again
};

struct FileFilter {
    std::string name;      // "所有文件"
    std::string patterns;  // "*.png;*.jpg", empty: every file
};

struct FileChooserRequest {
    NativeId parent = 0;
    std::string title;
    std::vector<FileFilter> filters;
    int initialFilter = 0;  // index into filters; out of range selects the first
    std::string initialPath;
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual void setSink(InputSink* sink) = 0;
    virtual NativeId createWindow(const WindowSpec& spec) = 0;
    virtual void destroyWindow(NativeId window) = 0;
    virtual void showWindow(NativeId window, bool visible) = 0;
    virtual void setTitle(NativeId window, std::string_view title) = 0;
    // Premultiplied ARGB32 pixels, row by row, as in WindowSpec.
    virtual void setIcon(NativeId window, int width, int height, const std::vector<std::uint32_t>& pixels) = 0;
    virtual void moveWindow(NativeId window, int x, int y) = 0;
    virtual void resizeWindow(NativeId window, int clientWidth, int clientHeight) = 0;
    virtual void raiseWindow(NativeId window) = 0;
    virtual void setEnabled(NativeId window, bool enabled) = 0;  // a disabled window takes no input
    // The surface (the window system's, of the client size) changed inside the rectangle: show it.
    virtual void present(NativeId window, cairo_surface_t* surface, int x, int y, int width,
                         int height) = 0;
    // Deliver pending input to the sink. With wait, block until something arrives
    // (or wakeUp is called). Returns whether anything was delivered.
    virtual bool dispatchEvents(bool wait) = 0;
    virtual void wakeUp() = 0;
    // Modal native chooser. The chosen path, or nothing when cancelled.
    virtual std::optional<std::string> chooseFile(const FileChooserRequest& request) = 0;
    // Where the caret of the focused text field is, for the input method's candidate window.
    virtual void setTextInputArea(NativeId window, int x, int y, int width, int height) = 0;
    virtual void setTextInputEnabled(NativeId window, bool enabled) = 0;
    virtual std::string clipboardText() = 0;
    virtual void setClipboardText(std::string_view text) = 0;
};

// The backend in use; the headless one until another is installed.
Backend& backend();
void installBackend(std::unique_ptr<Backend> backend);

}  // namespace display
