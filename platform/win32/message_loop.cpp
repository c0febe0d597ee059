// The message queue and the loop: posted messages and display input in arrival
// order, input turned into messages (hit testing, capture, the caption drag), then
// the paint pass when nothing else waits.

#include <glib.h>

#include <algorithm>
#include <utility>

#include "platform/display/headless/headless_backend.h"
#include "platform/win32/window_system.h"

namespace win32 {
namespace detail {

// Input shares one queue and one mutex with PostMessageA, so posted messages and display events
// keep a single arrival order. Nothing is interpreted here; takeMessage hands each entry to
// translate later.
void postInput(InputEvent event) {
    System& s = sys();
    std::lock_guard lock(s.queueMutex);
    QueueEntry e;
    e.isInput = true;
    e.input = std::move(event);
    s.queue.push_back(std::move(e));
}

// The braces fill InputEvent by position: kind, window, x, y, button, down, modifiers, notches,
// key, text. A new field or a changed order there must be carried through all these callbacks.
void InputSinkImpl::mouseMove(display::NativeId window, int x, int y, unsigned modifiers) {
    postInput({InputEvent::Kind::Move, window, x, y, {}, false, modifiers, 0, 0, {}});
}
void InputSinkImpl::mouseButton(display::NativeId window, display::MouseButton button, bool down, int x, int y,
                                unsigned modifiers) {
    postInput({InputEvent::Kind::Button, window, x, y, button, down, modifiers, 0, 0, {}});
}
void InputSinkImpl::mouseWheel(display::NativeId window, int notches, int x, int y) {
    postInput({InputEvent::Kind::Wheel, window, x, y, {}, false, 0, notches, 0, {}});
}
void InputSinkImpl::mouseLeave(display::NativeId window) {
    postInput({InputEvent::Kind::Leave, window, 0, 0, {}, false, 0, 0, 0, {}});
}
void InputSinkImpl::key(display::NativeId window, unsigned virtualKey, bool down, unsigned modifiers) {
    postInput({InputEvent::Kind::Key, window, 0, 0, {}, down, modifiers, 0, virtualKey, {}});
}
void InputSinkImpl::text(display::NativeId window, std::string_view utf8) {
    // The text is copied because the event waits in the queue after the caller's view may have
    // ended.
    postInput({InputEvent::Kind::Text, window, 0, 0, {}, false, 0, 0, 0, std::string(utf8)});
}
void InputSinkImpl::closeRequested(display::NativeId window) {
    postInput({InputEvent::Kind::Close, window, 0, 0, {}, false, 0, 0, 0, {}});
}
void InputSinkImpl::focusChanged(display::NativeId window, bool focused) {
    // The focus state travels in the down slot, and translate passes it on as e.down.
    postInput({InputEvent::Kind::Focus, window, 0, 0, {}, focused, 0, 0, 0, {}});
}
void InputSinkImpl::moved(display::NativeId window, int x, int y) {
    postInput({InputEvent::Kind::Moved, window, x, y, {}, false, 0, 0, 0, {}});
}
void InputSinkImpl::exposed(display::NativeId window) {
    postInput({InputEvent::Kind::Exposed, window, 0, 0, {}, false, 0, 0, 0, {}});
}

namespace {

Window* topLevelByNative(display::NativeId native) {
    // Zero means no native window; without this test it would match a top-level window that has
    // none.
    if (!native) return nullptr;
    for (HWND t : sys().topLevels)
        if (Window* w = find(t); w && w->native == native) return w;
    return nullptr;
}

// A drop-down list or a tip: owned and frameless, or a tool window.
bool isPopup(const Window* top) {
    return (top->exStyle & WS_EX_TOOLWINDOW) || ((top->style & WS_POPUP) && !top->framed && find(top->owner));
}

// Follows the owner chain over any number of levels, so a dialog opened from a dialog still counts
// as owned by the first window. A window does not own itself.
bool ownedBy(const Window* w, const Window* owner) {
    for (const Window* o = find(w->owner); o; o = find(o->owner))
        if (o == owner) return true;
    return false;
}

// Input for a window that a dialog blocks brings the dialog to the front, where
// the operator sees what holds the window up: its own dialog first, else the
// topmost dialog that is open. A window manager may have raised the blocked
// window above it meanwhile.
void activateBlocker(Window* blocked) {
    if (isPopup(blocked)) return;
    Window* own = nullptr;
    Window* any = nullptr;
    const std::vector<HWND>& tops = sys().topLevels;
    // The list runs bottom to top, so the reverse walk meets the topmost window first. It stops at
    // the first dialog owned by the blocked window, while any keeps the first other candidate.
    for (auto it = tops.rbegin(); it != tops.rend() && !own; ++it) {
        Window* d = find(*it);
        // A dialog that is itself blocked by a further dialog is disabled and is passed over, so
        // the one that can be answered comes forward.
        if (!d || d == blocked || !d->framed || !find(d->owner) || !isVisible(d) || !isEnabled(d)) continue;
        if (ownedBy(d, blocked)) own = d;
        else if (!any) any = d;
    }
    if (Window* dialog = own ? own : any) SetForegroundWindow(dialog->handle);
}

// Right and bottom edges are exclusive: a rectangle from 0 to 10 contains x 9 but not x 10.
bool contains(const RECT& r, LONG x, LONG y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// The topmost visible, enabled window under the point (screen coordinates) inside
// top, skipping windows that answer HTTRANSPARENT.
Window* hitTest(Window* w, POINT screen) {
    // Searches depth first, children from the top down, and asks w itself after no child has taken
    // the point. A transparent child therefore lets the point through to the sibling below it and
    // finally to the parent.
    POINT o = clientOriginOnScreen(w);
    LONG x = screen.x - o.x, y = screen.y - o.y;
    if (!contains(RECT{0, 0, clientWidth(w), clientHeight(w)}, x, y)) return nullptr;
    HWND h = w->handle;
    std::vector<HWND> children = w->children;  // a hit-test answer may change the tree
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Window* c = find(*it);
        // Child rectangles are in the parent's client coordinates, so x and y are compared
        // directly. A disabled child is skipped, which leaves its area to whatever lies beneath.
        if (!c || !(c->style & WS_VISIBLE) || (c->style & WS_DISABLED) || !contains(c->rect, x, y)) continue;
        if (Window* hit = hitTest(c, screen)) return hit;
        // The recursion sends messages, and a handler may have destroyed this window, so the
        // pointer is looked up again by handle before the next child.
        if (!(w = find(h))) return nullptr;
    }
    LRESULT answer = send(w, WM_NCHITTEST, 0, MAKELPARAM(int(screen.x), int(screen.y)));
    if (!find(h) || answer == HTTRANSPARENT) return nullptr;
    return w;
}

void push(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Translated input goes to ready, which takeMessage searches before the queue. What an event
    // produced is thus offered ahead of entries that arrived after it.
    sys().ready.push_back(MSG{hwnd, message, wParam, lParam});
}

WPARAM mouseKeys(unsigned modifiers) {
    WPARAM keys = 0;
    if (modifiers & display::ModLeftButton) keys |= MK_LBUTTON;
    if (modifiers & display::ModShift) keys |= MK_SHIFT;
    if (modifiers & display::ModControl) keys |= MK_CONTROL;
    return keys;
}

// The result can be negative when a captured window gets a pointer left of or above it. An x of -5
// is packed as the low word 0xFFFB, so receivers must read both words as signed.
LPARAM clientPoint(Window* w, POINT screen) {
    POINT o = clientOriginOnScreen(w);
    return MAKELPARAM(int(screen.x - o.x), int(screen.y - o.y));
}

void setHover(Window* target) {
    System& s = sys();
    HWND h = target ? target->handle : nullptr;
    // Repeated moves over the same window end here, so WM_MOUSELEAVE is queued once per change and
    // not once per move.
    if (s.hover == h) return;
    if (find(s.hover)) push(s.hover, WM_MOUSELEAVE, 0, 0);
    s.hover = h;
}

// Decides in a fixed order: the caption drag, then a blocked window, then the capture, then the
// hit test. Only what passes the first two reaches a window as a message.
void translateMouse(Window* top, const InputEvent& e) {
    System& s = sys();
    POINT o = clientOriginOnScreen(top);
    POINT screen{o.x + e.x, o.y + e.y};
    // Recorded before any early return, so GetCursorPos follows the pointer during a caption drag
    // and over a disabled window too.
    s.cursor = screen;
    bool isLeft = e.kind == InputEvent::Kind::Button && e.button == display::MouseButton::Left;
    if (isLeft) s.leftDown = e.down;

    if (Window* dragged = find(s.drag.window)) {  // the caption drag eats the pointer until the release
        if (e.kind == InputEvent::Kind::Move) {
            // The place is worked out from the start of the drag, not from the last move, so steps
            // cannot add up to a drift. With a start place of 100 and a start cursor of 130, a
            // cursor at 150 gives 120.
            SetWindowPos(dragged->handle, nullptr, int(s.drag.startPlace.x + screen.x - s.drag.startCursor.x),
                         int(s.drag.startPlace.y + screen.y - s.drag.startCursor.y), 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            return;
        }
        if (isLeft && !e.down) {
            s.drag = DragState{};
            return;
        }
    }
    // A disabled window gets no mouse messages at all; a press on it brings up the dialog, while
    // moves, releases and the wheel are dropped.
    if (!isEnabled(top)) {
        if (e.kind == InputEvent::Kind::Button && e.down) activateBlocker(top);
        return;
    }

    Window* target = find(s.capture);
    if (!target) target = hitTest(top, screen);
    if (e.kind == InputEvent::Kind::Wheel) {
        // The high word carries the signed distance in units of 120 per notch: one notch back is
        // -120, stored as 0xFF88. The point stays in screen coordinates, unlike that of the other
        // mouse messages here.
        if (target) push(target->handle, WM_MOUSEWHEEL, WPARAM(WORD(e.notches * 120)) << 16,
                         MAKELPARAM(int(screen.x), int(screen.y)));
        return;
    }
    Window* hovered = target;
    if (find(s.capture) && !contains(RECT{0, 0, clientWidth(target), clientHeight(target)},
                                     screen.x - clientOriginOnScreen(target).x, screen.y - clientOriginOnScreen(target).y))
        hovered = nullptr;  // captured, but the pointer is outside the window
    // Hover changes before the message itself is pushed, so the old window's WM_MOUSELEAVE comes
    // ahead of the new window's move or button message.
    setHover(hovered);
    if (!target) return;
    WPARAM keys = mouseKeys(e.modifiers);
    if (e.kind == InputEvent::Kind::Move) {
        push(target->handle, WM_MOUSEMOVE, keys, clientPoint(target, screen));
        return;
    }
    UINT message = 0;
    switch (e.button) {
    case display::MouseButton::Left: message = e.down ? WM_LBUTTONDOWN : WM_LBUTTONUP; break;
    case display::MouseButton::Right: message = e.down ? WM_RBUTTONDOWN : WM_RBUTTONUP; break;
    case display::MouseButton::Middle: return;
    }
    // The key state must describe the moment after the event: a left press includes MK_LBUTTON and
    // a left release does not, whatever the modifiers reported.
    if (e.down) {
        keys |= e.button == display::MouseButton::Left ? MK_LBUTTON : 0;
        // A click in a drop-down list leaves the window it belongs to active.
        if (!isPopup(top)) s.active = top->handle;
    } else {
        keys &= e.button == display::MouseButton::Left ? ~MK_LBUTTON : ~WPARAM(0);
    }
    push(target->handle, message, keys, clientPoint(target, screen));
}

void translateKeyboard(Window* top, const InputEvent& e) {
    if (!isEnabled(top)) return;
    // The focus may lie in another top-level window or be gone; the key then goes to the top-level
    // window that received it.
    Window* target = find(sys().focus);
    if (!target || topLevelOf(target) != top) target = top;
    if (e.kind == InputEvent::Kind::Key) {
        // The low bits hold a repeat count of 1. Shift and Control are carried in the same value,
        // and a release also sets bits 30 and 31, the previous state and transition bits of
        // WM_KEYUP.
        LPARAM flags = 1;
        if (e.modifiers & display::ModShift) flags |= KF_SHIFT_HELD;
        if (e.modifiers & display::ModControl) flags |= KF_CONTROL_HELD;
        if (!e.down) flags |= LPARAM(0xC0000000);
        push(target->handle, e.down ? WM_KEYDOWN : WM_KEYUP, e.key, flags);
        return;
    }
    const char* p = e.text.c_str();
    const char* end = p + e.text.size();
    while (p < end) {
        gunichar c = g_utf8_get_char_validated(p, end - p);
        if (c == gunichar(-1) || c == gunichar(-2)) {  // not UTF-8: skip the byte
            ++p;
            continue;
        }
        // Each character becomes one WM_CHAR with its whole code point, not one per byte: the
        // bytes C3 A9 arrive as a single 0xE9. A zero character is dropped.
        if (c != 0) push(target->handle, WM_CHAR, WPARAM(c), 1);
        p = g_utf8_next_char(p);
    }
}

void translateFocus(Window* top, bool focused) {
    System& s = sys();
    // A drop-down list or a tip never takes the keyboard, even where the server gives
    // the focus to whatever window lies under the pointer.
    if (focused && isPopup(top)) return;
    if (focused && !isEnabled(top)) {
        activateBlocker(top);
        return;
    }
    if (focused) {
        if (!(top->exStyle & WS_EX_TOOLWINDOW)) s.active = top->handle;
        Window* f = find(s.focus);
        // If the focus is already inside this window it stays put. Otherwise it returns to the
        // child that had it when the window lost the keyboard, provided that child still belongs
        // here, else to the window itself.
        if (!f || topLevelOf(f) != top) {
            Window* last = find(top->lastFocus);
            SetFocus(last && topLevelOf(last) == top ? last->handle : top->handle);
        }
        return;
    }
    // Losing the keyboard to its own popup (a drop-down list holding the capture) is no
    // loss: on servers where the focus follows the pointer, moving onto the list would
    // otherwise take the focus from its box and close the list before the click.
    if (Window* c = find(s.capture); c && topLevelOf(c)->owner == top->handle) return;
    if (Window* f = find(s.focus); f && topLevelOf(f) == top) {
        // Remembered before SetFocus clears the focus, since the next focus gain restores from
        // lastFocus.
        top->lastFocus = f->handle;
        SetFocus(nullptr);
    }
}

// Turns one event into any number of messages, including none. Most land in ready through push,
// but hit tests, moves and focus changes call window procedures directly, so handles must be
// looked up again afterwards.
void translate(const InputEvent& e) {
    Window* top = topLevelByNative(e.window);
    if (!top) return;
    switch (e.kind) {
    case InputEvent::Kind::Move:
    case InputEvent::Kind::Button:
    case InputEvent::Kind::Wheel: translateMouse(top, e); break;
    case InputEvent::Kind::Leave:
        // While a window holds the capture, leaving the native window does not end the hover;
        // translateMouse decides that from the pointer's place.
        if (Window* h = find(sys().hover); h && topLevelOf(h) == top && !find(sys().capture)) setHover(nullptr);
        break;
    case InputEvent::Kind::Key:
    case InputEvent::Kind::Text: translateKeyboard(top, e); break;
    case InputEvent::Kind::Close:
        if (isEnabled(top)) push(top->handle, WM_CLOSE, 0, 0);
        else activateBlocker(top);
        break;
    case InputEvent::Kind::Focus: translateFocus(top, e.down); break;
    case InputEvent::Kind::Moved:
        // A report of the place already stored sends nothing. Otherwise the rectangle shifts with
        // its size kept, and it is updated before WM_MOVE so the handler reads the new position.
        if (top->rect.left != e.x || top->rect.top != e.y) {
            LONG w = top->rect.right - top->rect.left, h = top->rect.bottom - top->rect.top;
            top->rect = RECT{e.x, e.y, e.x + w, e.y + h};
            send(top, WM_MOVE, 0, MAKELPARAM(e.x, e.y));
        }
        break;
    case InputEvent::Kind::Exposed:
        // The surface still holds the picture, so the area is marked for presenting again and no
        // WM_PAINT is caused.
        addPresentDamage(top, Region(0, 0, clientWidth(top), clientHeight(top)));
        break;
    }
}

// A null window and a range of 0 to 0 each mean no filter. Both ends of the range are included,
// and a window filter does not cover its children.
bool matches(const MSG& m, HWND hwnd, UINT low, UINT high) {
    if (hwnd && m.hwnd != hwnd) return false;
    if ((low || high) && (m.message < low || m.message > high)) return false;
    return true;
}

// The next message waiting, turning input into messages on the way.
bool takeMessage(MSG* out, HWND hwnd, UINT low, UINT high, bool remove) {
    System& s = sys();
    for (;;) {
        // Searched again after each translated event, because that event may have added messages,
        // and those must still pass the caller's filter.
        for (auto it = s.ready.begin(); it != s.ready.end(); ++it) {
            if (!matches(*it, hwnd, low, high)) continue;
            *out = *it;
            if (remove) s.ready.erase(it);
            return true;
        }
        QueueEntry entry;
        {
            // The lock ends with this block. Translating runs window procedures that may call
            // PostMessageA, which takes the same mutex.
            std::lock_guard lock(s.queueMutex);
            if (s.queue.empty()) return false;
            // Posted messages that a filter skips stay queued; input is always translated in order.
            auto it = std::find_if(s.queue.begin(), s.queue.end(),
                                   [&](const QueueEntry& q) { return q.isInput || matches(q.msg, hwnd, low, high); });
            if (it == s.queue.end()) return false;
            // A peek without removal leaves the posted message in its place. Input is taken out
            // and translated even then, and its messages wait in ready.
            if (!it->isInput && !remove) {
                *out = it->msg;
                return true;
            }
            entry = std::move(*it);
            s.queue.erase(it);
        }
        if (entry.isInput) {
            translate(entry.input);
            continue;
        }
        // A message posted to no window passes through, as its null handle names nothing that
        // could have been destroyed.
        if (entry.msg.hwnd && !find(entry.msg.hwnd)) continue;  // its window is gone
        *out = entry.msg;
        return true;
    }
}

// Quitting is a flag rather than a queue entry, so WM_QUIT comes after the messages already
// waiting. Taking it clears the flag, and a later loop can run again.
bool takeQuit(MSG* out) {
    System& s = sys();
    if (!s.quitPosted) return false;
    s.quitPosted = false;
    *out = MSG{nullptr, WM_QUIT, WPARAM(s.quitCode), 0};
    return true;
}

bool backendCannotWait() { return dynamic_cast<display::HeadlessBackend*>(&display::backend()) != nullptr; }

bool isMouseMessage(UINT m) { return (m >= WM_MOUSEMOVE && m <= WM_MOUSEWHEEL) || m == WM_MOUSELEAVE; }

}  // namespace
}  // namespace detail

using namespace detail;

// The handle is not checked here; takeMessage drops the message on removal if the window is gone
// by then. The wake-up follows the release of the lock and ends a wait in GetMessageA.
BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    System& s = sys();
    {
        std::lock_guard lock(s.queueMutex);
        QueueEntry e;
        e.msg = MSG{hwnd, msg, wParam, lParam};
        s.queue.push_back(std::move(e));
    }
    display::backend().wakeUp();
    return TRUE;
}

// Further calls before the flag is taken yield one WM_QUIT with the last exit code.
void PostQuitMessage(int exitCode) {
    System& s = sys();
    s.quitPosted = true;
    s.quitCode = exitCode;
}

// Each round tries messages, then quitting, then painting, and waits on the display last. The
// filters do not hold back WM_QUIT.
BOOL GetMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    if (!msg) return FALSE;
    for (;;) {
        backend().dispatchEvents(false);  // input that has arrived goes before any paint
        if (takeMessage(msg, hwnd, filterMin, filterMax, true)) return msg->message == WM_QUIT ? FALSE : TRUE;
        if (takeQuit(msg)) return FALSE;
        if (anyDamage()) {
            // Painting sends WM_PAINT straight to the windows instead of returning it to the
            // caller. The round then restarts, since a paint handler may have posted messages or
            // asked to quit.
            paintAll();
            continue;
        }
        if (!backend().dispatchEvents(true) && backendCannotWait()) {
            // Nothing can ever arrive: the headless display has no events of its own.
            *msg = MSG{};
            return FALSE;
        }
    }
}

// Follows the order of GetMessageA but never waits, and paints at most once per call, even when
// nothing is to be removed. Without PM_REMOVE the quit flag stays set for the next call.
BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
    if (!msg) return FALSE;
    backend().dispatchEvents(false);
    bool remove = removeFlags & PM_REMOVE;
    if (takeMessage(msg, hwnd, filterMin, filterMax, remove)) return TRUE;
    if (sys().quitPosted) {
        *msg = MSG{nullptr, WM_QUIT, WPARAM(sys().quitCode), 0};
        if (remove) sys().quitPosted = false;
        return TRUE;
    }
    if (anyDamage()) {
        paintAll();
        if (takeMessage(msg, hwnd, filterMin, filterMax, remove)) return TRUE;
    }
    return FALSE;
}

BOOL TranslateMessage(const MSG* msg) {
    // Characters arrive from the display as text events already.
    (void)msg;
    return FALSE;
}

LRESULT DispatchMessageA(const MSG* msg) {
    if (!msg) return 0;
    Window* w = find(msg->hwnd);
    if (!w) return 0;
    if (isMouseMessage(msg->message) && !w->toolTips.empty()) {
        // The list is copied so that a change to it during a relay cannot upset the loop, and the
        // window is looked up again because it may be gone afterwards.
        std::vector<HWND> tips = w->toolTips;
        for (HWND tip : tips) relayToToolTip(tip, *msg);
        if (!(w = find(msg->hwnd))) return 0;
    }
    return send(w, msg->message, msg->wParam, msg->lParam);
}

HWND SetFocus(HWND hwnd) {
    System& s = sys();
    Window* w = nullptr;
    if (hwnd) {
        w = find(hwnd);
        if (!w) return nullptr;
    }
    HWND previous = find(s.focus) ? s.focus : nullptr;
    if (previous == hwnd) return previous;
    // Set before WM_KILLFOCUS goes out, so a handler that calls GetFocus sees the new window.
    s.focus = hwnd;
    if (Window* old = find(previous)) send(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    // The WM_KILLFOCUS handler may have destroyed the new window or moved the focus elsewhere;
    // WM_SETFOCUS is then left out, as it would announce a focus that no longer holds.
    if ((w = find(hwnd)) && s.focus == hwnd) {
        if (Window* top = topLevelOf(w); top && !(top->exStyle & WS_EX_TOOLWINDOW)) s.active = top->handle;
        send(w, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    }
    return previous;
}

// The stored handle can outlive its window, so it is checked on reading; the capture and active
// window getters do the same.
HWND GetFocus() { return find(sys().focus) ? sys().focus : nullptr; }

HWND SetCapture(HWND hwnd) {
    System& s = sys();
    if (!find(hwnd)) return nullptr;
    HWND previous = find(s.capture) ? s.capture : nullptr;
    s.capture = hwnd;
    // Capturing again with the same window sends nothing. Otherwise the loser is told after the
    // switch, with the new holder in lParam.
    if (previous && previous != hwnd) send(find(previous), WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
    return previous;
}

BOOL ReleaseCapture() {
    System& s = sys();
    HWND previous = find(s.capture) ? s.capture : nullptr;
    // Cleared before the message, so a handler that releases the capture again finds none and does
    // not cause a second WM_CAPTURECHANGED.
    s.capture = nullptr;
    if (previous) send(find(previous), WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture() { return find(sys().capture) ? sys().capture : nullptr; }

HWND GetActiveWindow() { return find(sys().active) ? sys().active : nullptr; }

// A child handle stands for its top-level window, which is made active and raised without being
// moved or resized.
BOOL SetForegroundWindow(HWND hwnd) {
    Window* top = topLevelOf(find(hwnd));
    if (!top) return FALSE;
    sys().active = top->handle;
    return SetWindowPos(top->handle, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

BOOL GetCursorPos(POINT* point) {
    if (!point) return FALSE;
    *point = sys().cursor;
    return TRUE;
}

}  // namespace win32
