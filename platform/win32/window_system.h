#pragma once
// The window system's own state: the window and class tables, the message queue,
// focus, capture and the pointer. One instance, used on the GUI thread.

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/display/display.h"
#include "platform/win32/region.h"
#include "platform/win32/window.h"

namespace win32::detail {

// Handle values of every table come from one counter and are never reused, so a
// stale handle can never name a newer object, and no handle is valid in two tables.
std::uintptr_t newHandleValue();

struct WindowClass {
    std::string name;
    UINT style = 0;
    WNDPROC proc = nullptr;
    HBRUSH background = nullptr;
    HCURSOR cursor = nullptr;
    LONG forcedStyle = 0;  // built-in classes that are always popups (tips)
    LONG forcedExStyle = 0;
};

struct Window {
    HWND handle = nullptr;
    std::shared_ptr<WindowClass> windowClass;
    WNDPROC proc = nullptr;
    LONG style = 0;
    LONG exStyle = 0;
    LONG id = 0;
    LONG userData = 0;
    std::string text;
    HWND parent = nullptr;  // the parent of a child window
    HWND owner = nullptr;   // the owner of a top-level window
    std::vector<HWND> children;  // bottom of the stacking order first
    RECT rect;  // outer rectangle: parent's client coordinates, screen for a top-level
    bool framed = false;
    bool destroying = false;
    std::map<std::string, HANDLE> props;
    HGDIOBJ font = nullptr;  // WM_SETFONT of the built-in classes

    Region update;  // client coordinates
    bool erase = false;

    // Top-level windows only.
    cairo_surface_t* surface = nullptr;
    display::NativeId native = 0;
    Region presentDamage;  // surface coordinates
    HWND lastFocus = nullptr;

    std::vector<HWND> toolTips;  // tip windows that watch this window's mouse messages

    ~Window();
    bool isChild() const { return parent != nullptr; }
};

// A raw event from the display, turned into messages when it is taken from the queue,
// so that capture, drags and focus set by earlier handlers apply to it.
struct InputEvent {
    enum class Kind { Move, Button, Wheel, Leave, Key, Text, Close, Focus, Moved, Exposed } kind;
    display::NativeId window = 0;
    int x = 0;
    int y = 0;
    display::MouseButton button = display::MouseButton::Left;
    bool down = false;
    unsigned modifiers = 0;
    int notches = 0;
    unsigned key = 0;
    std::string text;
};

struct QueueEntry {
    bool isInput = false;
    MSG msg;
    InputEvent input;
};

class InputSinkImpl : public display::InputSink {
public:
    void mouseMove(display::NativeId window, int x, int y, unsigned modifiers) override;
    void mouseButton(display::NativeId window, display::MouseButton button, bool down, int x, int y,
                     unsigned modifiers) override;
    void mouseWheel(display::NativeId window, int notches, int x, int y) override;
    void mouseLeave(display::NativeId window) override;
    void key(display::NativeId window, unsigned virtualKey, bool down, unsigned modifiers) override;
    void text(display::NativeId window, std::string_view utf8) override;
    void closeRequested(display::NativeId window) override;
    void focusChanged(display::NativeId window, bool focused) override;
    void moved(display::NativeId window, int x, int y) override;
    void exposed(display::NativeId window) override;
};

struct DragState {
    HWND window = nullptr;
    POINT startCursor;
    POINT startPlace;
};

struct System {
    std::unordered_map<std::uintptr_t, std::unique_ptr<Window>> windows;
    std::vector<std::unique_ptr<Window>> graveyard;  // destroyed, freed when dispatch unwinds
    std::vector<std::shared_ptr<WindowClass>> classes;
    std::vector<HWND> topLevels;  // bottom first
    // False only when no window, shown or hidden, holds an update area: the loop asks
    // after every message whether anything waits to be painted, and the answer is
    // nearly always no.
    bool updatesMayBePending = false;

    std::mutex queueMutex;  // PostMessageA may come from another thread
    std::deque<QueueEntry> queue;
    std::deque<MSG> ready;  // messages made from one input event, delivered first
    bool quitPosted = false;
    int quitCode = 0;

    HWND focus = nullptr;
    HWND capture = nullptr;
    HWND active = nullptr;
    HWND hover = nullptr;
    bool leftDown = false;
    DragState drag;
    POINT cursor;
    int dispatchDepth = 0;

    InputSinkImpl sink;
};

System& sys();
display::Backend& backend();  // the display backend, with our sink attached

Window* find(HWND hwnd);
Window* parentOf(const Window* w);
Window* topLevelOf(Window* w);
bool isVisible(const Window* w);  // itself and every ancestor
bool isEnabled(const Window* w);
inline std::uintptr_t key(HWND h) { return reinterpret_cast<std::uintptr_t>(h); }

// Geometry. "Top" coordinates are those of the top-level window's client surface.
int clientWidth(const Window* w);
int clientHeight(const Window* w);
POINT clientOriginInTop(const Window* w);
POINT windowOriginInTop(const Window* w);
POINT clientOriginOnScreen(const Window* w);
RECT clientRectInTop(const Window* w);
RECT windowRectInTop(const Window* w);
// Where a DC of the window may draw, in top coordinates.
Region visibleRegion(const Window* w, bool wholeWindow);

// Calls a window procedure, counting the depth so that destroyed windows are
// freed only when the outermost call has returned.
LRESULT callProcedure(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT send(Window* w, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);

// Painting.
void damage(Window* w, const Region& areaInTop, bool erase);
void damageClient(Window* w, bool erase);
void paintTopLevel(Window* top);
bool paintAll();  // paints every damaged window; true when anything was painted
void presentAll();
bool anyDamage();
void addPresentDamage(Window* top, const Region& areaInTop);
void resizeSurface(Window* top);

// Input.
void postInput(InputEvent event);
void dropWindowState(Window* w);  // focus, capture, hover, drag pointing at a dying window

// Tips watching a window's mouse messages (the TTF_SUBCLASS hook).
void relayToToolTip(HWND tip, const MSG& msg);

}  // namespace win32::detail
