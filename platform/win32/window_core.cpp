// Classes, creation and destruction, properties, window longs, text and the
// procedures: the core of the window system.

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/win32/common_controls.h"
#include "platform/win32/gdi.h"
#include "platform/win32/window_system.h"

namespace win32 {
namespace detail {

// Keeps the table of live windows and takes each one from class lookup through creation, messages
// and destruction. Callers hold handles, which find turns into borrowed Window pointers. A
// procedure may destroy windows, so code that sends a message looks the handle up again before
// going on. Both send and CallWindowProcA go through callProcedure, whose depth count decides when
// destroyed windows are freed. The System from sys() is shared by all of this, with its class
// list, window table, stacking order, input state and graveyard. DefWindowProcA supplies the
// default answers, including the stored text.
std::uintptr_t newHandleValue() {
    static std::atomic<std::uintptr_t> next{0x10000};
    // The values run 0x10000, 0x10004 and so on, which keeps them apart from null and from the
    // small markers such as HWND_BOTTOM (1) that SetWindowPos accepts.
    return next.fetch_add(4);
}

Window::~Window() {
    // CreateWindowExA gives a surface to top-level windows only, so a child has none to release.
    if (surface) cairo_surface_destroy(surface);
}

System& sys() {
    static System* instance = new System();  // lives to the end: windows may be touched at exit
    return *instance;
}

display::Backend& backend() {
    display::Backend& b = display::backend();
    // Set on every call, so the sink is in place whichever caller reaches the backend first.
    b.setSink(&sys().sink);
    return b;
}

// The pointer is borrowed from the table. Keep the handle, not the pointer, across anything that
// can run a window procedure.
Window* find(HWND hwnd) {
    if (!hwnd) return nullptr;
    auto& table = sys().windows;
    auto it = table.find(key(hwnd));
    return it == table.end() ? nullptr : it->second.get();
}

Window* parentOf(const Window* w) { return w ? find(w->parent) : nullptr; }

// Follows parent links and not owners, so an owned dialog is its own top level. A parent missing
// from the table makes the result null.
Window* topLevelOf(Window* w) {
    while (w && w->parent) w = find(w->parent);
    return w;
}

bool isVisible(const Window* w) {
    for (; w; w = parentOf(w)) {
        if (!(w->style & WS_VISIBLE)) return false;
        if (!w->parent) return true;
    }
    // Reached for a null window or when a parent link no longer resolves; both count as hidden.
    return false;
}

// Looks at the window's own bit only: a child of a disabled parent still counts as enabled.
bool isEnabled(const Window* w) { return w && !(w->style & WS_DISABLED); }

LRESULT callProcedure(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!proc) return 0;
    System& s = sys();
    ++s.dispatchDepth;
    LRESULT result = proc(hwnd, msg, wParam, lParam);
    // Procedures nest, and an outer one may still be using a window that an inner one destroyed.
    // Only the return to depth 0 frees them: depths 1, 2, 1 keep the graveyard, the final 0
    // empties it.
    if (--s.dispatchDepth == 0 && !s.graveyard.empty()) {
        // Moved to a local first, so the Window destructors run while s.graveyard is already
        // empty.
        auto dead = std::move(s.graveyard);
        s.graveyard.clear();
    }
    return result;
}

// Reads w->proc at the time of the call, so a procedure set through SetWindowLongA gets the next
// message. On return w may be destroyed, and at depth 0 already freed.
LRESULT send(Window* w, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!w) return 0;
    return callProcedure(w->proc, w->handle, msg, wParam, lParam);
}

namespace {

// Folds ASCII letters only, so "BUTTON" equals "button"; bytes outside A to Z must match exactly.
bool sameClassName(const std::string& a, const char* b) {
    std::size_t n = std::strlen(b);
    if (a.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : char(c); };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Class names and property names may be atoms (small integers) instead of text.
bool isAtom(LPCSTR name) { return reinterpret_cast<std::uintptr_t>(name) < 0x10000; }

std::string propertyKey(LPCSTR name) {
    // Atom 42 becomes the key "#42", which is also the key of the text name "#42".
    if (isAtom(name)) return std::string("#").append(std::to_string(reinterpret_cast<std::uintptr_t>(name)));
    return name;
}

// Hands out shared ownership, so a window keeps its class record even after the class is
// unregistered.
std::shared_ptr<WindowClass> findClass(LPCSTR name) {
    if (!name || isAtom(name)) return nullptr;
    for (auto& c : sys().classes)
        if (sameClassName(c->name, name)) return c;
    return nullptr;
}

// Lists a parent before its children. DestroyWindow relies on this order, walking it forwards for
// WM_DESTROY and backwards for WM_NCDESTROY.
void collectSubtree(Window* w, std::vector<HWND>& out) {
    out.push_back(w->handle);
    for (HWND c : w->children)
        if (Window* child = find(c)) collectSubtree(child, out);
}

void unlink(Window* w) {
    System& s = sys();
    // Within a destroyed subtree the parent has already left the table, so this step is skipped
    // for everything but the root.
    if (Window* p = find(w->parent)) {
        auto& v = p->children;
        v.erase(std::remove(v.begin(), v.end(), w->handle), v.end());
    }
    auto& t = s.topLevels;
    t.erase(std::remove(t.begin(), t.end(), w->handle), t.end());
}

}  // namespace

// Clears the system-wide references to w without sending messages, so that no input state keeps
// naming a window that is leaving the table.
void dropWindowState(Window* w) {
    System& s = sys();
    HWND h = w->handle;
    if (s.focus == h) s.focus = nullptr;
    if (s.capture == h) s.capture = nullptr;
    if (s.active == h) s.active = nullptr;
    if (s.hover == h) s.hover = nullptr;
    if (s.drag.window == h) s.drag = DragState{};
}

}  // namespace detail

using namespace detail;

ATOM RegisterClassExA(const WNDCLASSEXA* wc) {
    if (!wc || wc->cbSize != sizeof(WNDCLASSEXA) || !wc->lpfnWndProc || !wc->lpszClassName ||
        isAtom(wc->lpszClassName) || !*wc->lpszClassName)
        return 0;
    // Comes before the duplicate check, so that the names of the built-in classes are already
    // taken.
    RegisterBuiltInClasses();
    if (findClass(wc->lpszClassName)) return 0;
    auto c = std::make_shared<WindowClass>();
    c->name = wc->lpszClassName;
    c->style = wc->style;
    c->proc = wc->lpfnWndProc;
    c->background = wc->hbrBackground;
    c->cursor = wc->hCursor;
    sys().classes.push_back(c);
    static ATOM nextAtom = 0xC000;
    // The atom reports success but cannot be used to create a window, because findClass refuses
    // atoms.
    return nextAtom++;
}

// Existing windows do not stop the removal; they hold their own reference to the class.
BOOL UnregisterClassA(LPCSTR className, HINSTANCE) {
    auto c = findClass(className);
    if (!c) return FALSE;
    auto& v = sys().classes;
    v.erase(std::remove(v.begin(), v.end(), c), v.end());
    return TRUE;
}

HWND CreateWindowExA(LONG exStyle, LPCSTR className, LPCSTR windowName, LONG style, int x, int y,
                     int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance,
                     void* param) {
    RegisterBuiltInClasses();
    if (width < 0 || height < 0) return nullptr;
    auto cls = findClass(className);
    if (!cls) return nullptr;
    // Merged before the tests below, so forced bits take part in choosing between a child and a
    // top-level window.
    style |= cls->forcedStyle;
    exStyle |= cls->forcedExStyle;
    Window* parentWindow = nullptr;
    if (parent) {
        parentWindow = find(parent);
        // DestroyWindow may already have listed the subtree of a parent being destroyed, and a
        // child added now would be missed.
        if (!parentWindow || parentWindow->destroying) return nullptr;
    }
    bool child = style & WS_CHILD;
    if (child && !parentWindow) return nullptr;
    if (child) style &= ~WS_POPUP;

    System& s = sys();
    auto owned = std::make_unique<Window>();
    Window* w = owned.get();
    w->handle = reinterpret_cast<HWND>(newHandleValue());
    w->windowClass = cls;
    w->proc = cls->proc;
    w->style = style & ~WS_VISIBLE;  // shown after WM_CREATE
    w->exStyle = exStyle;
    w->text = windowName ? windowName : "";
    // The outer rectangle, with right and bottom exclusive: x = 10 and width = 100 give right =
    // 110. It is relative to the parent's client area for a child and to the screen for a
    // top-level window.
    w->rect = RECT{x, y, LONG(x) + width, LONG(y) + height};
    if (child) {
        w->parent = parent;
        w->id = LONG(reinterpret_cast<std::intptr_t>(menuOrId));
        // The end of the list is the top of the stacking order, so a new child starts above its
        // siblings.
        parentWindow->children.push_back(w->handle);
    } else {
        // Passing a control as parent makes the top-level window around it the owner.
        if (parentWindow) w->owner = topLevelOf(parentWindow)->handle;
        // WS_CAPTION is two bits, one of them WS_BORDER, so both must be set: a popup with only a
        // border stays frameless. A window without WS_POPUP is framed even without a caption.
        w->framed = (style & WS_CAPTION) == WS_CAPTION || !(style & WS_POPUP);
        // Needs w->framed set first, since the client size depends on it: a framed 200 x 100
        // window gets a 194 x 71 surface.
        w->surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, clientWidth(w), clientHeight(w));
        // The window is in no list yet, so dropping the unique_ptr cleans up both it and the
        // surface.
        if (cairo_surface_status(w->surface) != CAIRO_STATUS_SUCCESS) return nullptr;
        s.topLevels.push_back(w->handle);
    }
    HWND handle = w->handle;
    // The table owns the window from here on. Moving the unique_ptr leaves the object where it is,
    // so w stays valid.
    s.windows.emplace(key(handle), std::move(owned));

    if (!child) {
        display::WindowSpec spec;
        spec.title = w->text;
        spec.x = int(w->rect.left);
        spec.y = int(w->rect.top);
        spec.clientWidth = clientWidth(w);
        spec.clientHeight = clientHeight(w);
        spec.framed = w->framed;
        spec.popup = !w->framed && ((exStyle & WS_EX_TOOLWINDOW) || w->owner);
        spec.topmost = exStyle & WS_EX_TOPMOST;
        // An owned framed window is a dialog of its owner, as the modal windows are.
        if (Window* o = find(w->owner); o && w->framed) spec.transientFor = o->native;
        w->native = backend().createWindow(spec);
    }

    CREATESTRUCTA cs;
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hMenu = menuOrId;
    cs.hwndParent = parent;
    cs.cx = width;
    cs.cy = height;
    cs.x = x;
    cs.y = y;
    // Still carries WS_VISIBLE if the caller asked for it, although w->style does not have it yet.
    cs.style = style;
    cs.lpszName = windowName;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;
    // The record lives on this stack frame, so a procedure may read it only during WM_CREATE and
    // must copy what it wants to keep.
    LRESULT created = send(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs));
    if (!(w = find(handle))) return nullptr;  // destroyed by its own WM_CREATE
    if (created == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    send(w, WM_SIZE, 0, MAKELPARAM(clientWidth(w), clientHeight(w)));
    if ((w = find(handle))) send(w, WM_MOVE, 0, MAKELPARAM(int(w->rect.left), int(w->rect.top)));
    if (!find(handle)) return nullptr;
    // Tests the requested style, as the bit was held back from w->style. If a handler has shown
    // the window already, ShowWindow changes nothing.
    if (style & WS_VISIBLE) ShowWindow(handle, SW_SHOW);
    return find(handle) ? handle : nullptr;
}

BOOL DestroyWindow(HWND hwnd) {
    Window* w = find(hwnd);
    // The flag turns a second call, say from the window's own WM_DESTROY handler, into a plain
    // FALSE instead of a recursion.
    if (!w || w->destroying) return FALSE;
    System& s = sys();

    // Owned top-levels (drop-down lists, tips) go first, as on the original platform.
    std::vector<HWND> owned;
    // Collected first, because each destruction removes entries from topLevels.
    for (HWND t : s.topLevels)
        if (Window* o = find(t); o && o->owner == hwnd) owned.push_back(t);
    w->destroying = true;
    for (HWND o : owned) DestroyWindow(o);

    if ((w = find(hwnd)) && isVisible(w)) {
        if (w->isChild()) {
            // Must happen while the window is still linked, since its place is found by climbing
            // its parents.
            damage(parentOf(w), Region::fromRect(windowRectInTop(w)), true);
        } else if (w->native) {
            backend().showWindow(w->native, false);
        }
    }
    // Handlers of the owned windows may have destroyed an ancestor and this window with it; then
    // the work is done.
    if (!(w = find(hwnd))) return TRUE;
    std::vector<HWND> subtree;
    collectSubtree(w, subtree);
    // The whole subtree is marked before any message goes out, so a handler can neither destroy
    // part of it separately nor create new children in it.
    for (HWND h : subtree)
        if (Window* x = find(h)) x->destroying = true;
    for (HWND h : subtree)
        if (Window* x = find(h)) send(x, WM_DESTROY);
    // In reverse, so each child gets its last message before its parent does.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it)
        if (Window* x = find(*it)) send(x, WM_NCDESTROY);

    for (HWND h : subtree) {
        auto entry = s.windows.find(key(h));
        if (entry == s.windows.end()) continue;
        Window* x = entry->second.get();
        unlink(x);
        dropWindowState(x);
        if (x->native) backend().destroyWindow(x->native);
        x->native = 0;
        // Taken out of the table but kept in memory, because a procedure further up the stack may
        // still hold a pointer to it.
        s.graveyard.push_back(std::move(entry->second));
        s.windows.erase(entry);
    }
    // Outside any procedure nobody will come back through callProcedure to empty the graveyard, so
    // it is done here.
    if (s.dispatchDepth == 0) s.graveyard.clear();
    return TRUE;
}

BOOL IsWindow(HWND hwnd) { return find(hwnd) ? TRUE : FALSE; }

HWND GetParent(HWND hwnd) {
    Window* w = find(hwnd);
    if (!w) return nullptr;
    if (w->parent) return w->parent;
    // An owner is reported only for a popup; an owned window without WS_POPUP gets null.
    if ((w->style & WS_POPUP) && find(w->owner)) return w->owner;
    return nullptr;
}

HWND GetAncestorTopLevel(HWND hwnd) {
    Window* t = topLevelOf(find(hwnd));
    return t ? t->handle : nullptr;
}

HMODULE GetModuleHandleA(LPCSTR name) {
    if (name) return nullptr;
    return reinterpret_cast<HMODULE>(std::uintptr_t(0x400000));
}

HCURSOR LoadCursorA(HINSTANCE, LPCSTR name) {
    auto id = reinterpret_cast<std::uintptr_t>(name);
    if (id < 32512 || id > 32767) return nullptr;  // only the system's own cursors
    // The id itself serves as the handle, so nothing is allocated and nothing needs freeing.
    return reinterpret_cast<HCURSOR>(id);
}

HWND GetWindowChildAbove(HWND parent, HWND child) {
    Window* p = find(parent);
    if (!p) return nullptr;
    auto& v = p->children;
    if (!child) return v.empty() ? nullptr : v.front();
    auto it = std::find(v.begin(), v.end(), child);
    // With children A, B, C the walk goes null to A, A to B, and C to null. A child that has left
    // the list also ends the walk.
    if (it == v.end() || ++it == v.end()) return nullptr;
    return *it;
}

// Searches direct children only, from the bottom up, so of two with the same id the lower one is
// returned.
HWND GetDlgItem(HWND parent, int id) {
    Window* p = find(parent);
    if (!p) return nullptr;
    for (HWND c : p->children)
        if (Window* w = find(c); w && w->id == id) return c;
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
    Window* w = find(hwnd);
    return w ? int(w->id) : 0;
}

BOOL SetWindowTextA(HWND hwnd, LPCSTR text) {
    Window* w = find(hwnd);
    if (!w) return FALSE;
    // Sent as a message and not stored here, so a replaced procedure can see or change the text.
    return BOOL(send(w, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")));
}

int GetWindowTextA(HWND hwnd, LPSTR buffer, int bufferSize) {
    Window* w = find(hwnd);
    if (!w || !buffer || bufferSize <= 0) return 0;
    return int(send(w, WM_GETTEXT, WPARAM(bufferSize), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthA(HWND hwnd) {
    Window* w = find(hwnd);
    return w ? int(send(w, WM_GETTEXTLENGTH)) : 0;
}

BOOL SetPropA(HWND hwnd, LPCSTR name, HANDLE value) {
    Window* w = find(hwnd);
    if (!w || !name) return FALSE;
    // Replaces an earlier value without freeing it; whoever set the property remains responsible
    // for what it refers to.
    w->props[propertyKey(name)] = value;
    return TRUE;
}

HANDLE GetPropA(HWND hwnd, LPCSTR name) {
    Window* w = find(hwnd);
    if (!w || !name) return nullptr;
    auto it = w->props.find(propertyKey(name));
    return it == w->props.end() ? nullptr : it->second;
}

HANDLE RemovePropA(HWND hwnd, LPCSTR name) {
    Window* w = find(hwnd);
    if (!w || !name) return nullptr;
    auto it = w->props.find(propertyKey(name));
    if (it == w->props.end()) return nullptr;
    HANDLE value = it->second;
    w->props.erase(it);
    return value;
}

LONG GetWindowLongA(HWND hwnd, int index) {
    Window* w = find(hwnd);
    if (!w) return 0;
    switch (index) {
    case GWL_WNDPROC: return reinterpret_cast<LONG>(w->proc);
    case GWL_STYLE: return w->style;
    case GWL_EXSTYLE: return w->exStyle;
    case GWL_ID: return w->id;
    case GWL_USERDATA: return w->userData;
    default: return 0;
    }
}

LONG SetWindowLongA(HWND hwnd, int index, LONG value) {
    Window* w = find(hwnd);
    if (!w) return 0;
    LONG previous = GetWindowLongA(hwnd, index);
    switch (index) {
    case GWL_WNDPROC:
        if (!value) return 0;  // a window without a procedure could not be dispatched to
        w->proc = reinterpret_cast<WNDPROC>(value);
        break;
    // Stores the bits and does nothing more: no repaint, no message and no change to the native
    // window.
    case GWL_STYLE: w->style = value; break;
    case GWL_EXSTYLE: w->exStyle = value; break;
    case GWL_ID: w->id = value; break;
    case GWL_USERDATA: w->userData = value; break;
    default: return 0;
    }
    // For GWL_WNDPROC this is the procedure a replacement passes messages on to through
    // CallWindowProcA.
    return previous;
}

LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!proc || !find(hwnd)) return 0;
    // Runs the given procedure instead of the window's current one, but still counts the depth, so
    // destroyed windows stay in memory meanwhile.
    return callProcedure(proc, hwnd, msg, wParam, lParam);
}

LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return send(find(hwnd), msg, wParam, lParam);
}

namespace {

// Copies at most size - 1 bytes without cutting a UTF-8 sequence.
int copyText(const std::string& text, char* buffer, std::size_t size) {
    // Needs size of at least 1, or the subtraction would wrap; WM_GETTEXT turns 0 away.
    std::size_t n = std::min(text.size(), size - 1);
    // Steps back while the first byte left out continues a character. For the bytes 61 C3 A9 and
    // size 3, n goes from 2 to 1 and only "a" is copied.
    if (n < text.size())
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return int(n);
}

// Colours the device context as well as choosing the brush, so text drawn afterwards matches the
// background: the window colour for edits and lists, the button face for the rest.
HBRUSH brushForColorMessage(UINT msg, HDC dc) {
    bool field = msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORLISTBOX;
    int background = field ? COLOR_WINDOW : COLOR_BTNFACE;
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(background));
    return GetSysColorBrush(background);
}

}  // namespace

LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = find(hwnd);
    if (!w) return 0;
    switch (msg) {
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_SETTEXT: {
        const char* text = reinterpret_cast<const char*>(lParam);
        w->text = text ? text : "";
        if (w->native) backend().setTitle(w->native, w->text);
        return TRUE;
    }
    case WM_GETTEXT: {
        char* buffer = reinterpret_cast<char*>(lParam);
        if (!buffer || wParam == 0) return 0;
        return copyText(w->text, buffer, wParam);
    }
    // Counts bytes, not characters, and leaves out the terminator.
    case WM_GETTEXTLENGTH: return LRESULT(w->text.size());
    case WM_ERASEBKGND: {
        HBRUSH brush = w->windowClass->background;
        HDC dc = reinterpret_cast<HDC>(wParam);
        // 0 tells the sender that the background was not erased.
        if (!brush || !dc) return 0;
        RECT r;
        GetClientRect(hwnd, &r);
        return FillRect(dc, &r, brush) ? 1 : 0;
    }
    case WM_PAINT: {
        // An empty paint cycle marks the area as painted; otherwise the window would stay damaged
        // and be asked again.
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_NCHITTEST: return HTCLIENT;
    case WM_NCLBUTTONDOWN:
        if (LONG(wParam) == HTCAPTION) {
            // The caption may be reported by a child, but the whole top-level window is what gets
            // dragged.
            Window* top = topLevelOf(w);
            System& s = sys();
            s.drag.window = top->handle;
            s.drag.startCursor = s.cursor;
            s.drag.startPlace = POINT{top->rect.left, top->rect.top};
        }
        return 0;
    case WM_MOUSEWHEEL:
        // Climbs one parent at a time until some procedure handles the wheel or the top-level
        // window is reached.
        if (w->parent) return send(parentOf(w), msg, wParam, lParam);
        return 0;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<LRESULT>(brushForColorMessage(msg, reinterpret_cast<HDC>(wParam)));
    default: return 0;
    }
}

}  // namespace win32
