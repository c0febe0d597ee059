// Operator input for tests and benchmarks, delivered through the headless backend.

#include "platform/runtime/background_picture.h"
#include "platform/runtime/headless_driver.h"

#include <algorithm>
#include <memory>

#include <cairo.h>

#include "platform/display/headless/headless_backend.h"
#include "platform/runtime/combo_box.h"
#include "platform/runtime/fonts.h"
#include "platform/runtime/message_pump.h"
#include "platform/runtime/native_window.h"
#include "platform/runtime/runtime_state.h"
#include "platform/runtime/window_services.h"
#include "platform/win32/cairo_bridge.h"
#include "platform/win32/gdi.h"
#include "platform/win32/window.h"

namespace runtime::testing {
namespace {

display::InputSink* sink() { return display::headless().sink(); }

// A point of a window's client area in its top-level window's client coordinates.
win32::POINT inTopLevel(win32::HWND hwnd, int x, int y) {
    win32::POINT p{x, y};
    // Going by way of screen coordinates takes in the offsets of all the child windows between
    // hwnd and its top-level window.
    win32::ClientToScreen(hwnd, &p);
    win32::ScreenToClient(win32::GetAncestorTopLevel(hwnd), &p);
    return p;
}

// Sends move, press and release together and pumps once after them. The point and the native
// window are worked out beforehand, so the release goes to the same place as the press. The move
// comes first, so that the pointer is there before the button goes down.
void clickAt(win32::HWND hwnd, int x, int y) {
    auto* input = sink();
    display::NativeId native = detail::nativeWindowOf(hwnd);
    if (!input || !native) return;
    win32::POINT p = inTopLevel(hwnd, x, y);
    input->mouseMove(native, int(p.x), int(p.y), 0);
    input->mouseButton(native, display::MouseButton::Left, true, int(p.x), int(p.y), display::ModLeftButton);
    input->mouseButton(native, display::MouseButton::Left, false, int(p.x), int(p.y), 0);
    pump();
}

// Pumps so that the focus messages are handled before any key is sent. A control with no focus
// window leaves the focus where it was, and the callers send their input all the same.
void focus(const detail::Control& control) {
    win32::HWND target = control.focusWindow();
    if (!target) return;
    win32::SetForegroundWindow(win32::GetAncestorTopLevel(target));
    win32::SetFocus(target);
    pump();
}

}  // namespace

// The order counts: the windows are destroyed and the messages still pending are handled while the
// tables and the old backend stand; only then is the state cleared and the new backend put in. The
// ended flag must go back to false, or handleNextMessage would take no message in the next test.
void resetForTests() {
    detail::dropBackgroundsAhead();
    detail::destroyAllWindows();
    detail::handlePendingMessages();
    auto& s = detail::state();
    s.windows.clear();
    s.windowByHandle.clear();
    s.controlByHandle.clear();
    s.startWindow.clear();
    s.endOfRun = nullptr;
    s.endOfRunDone = false;
    s.ended = false;
    s.runDirectoryOverride.clear();
    s.handlingWindows.clear();
    detail::releaseFonts();
    display::installBackend(std::make_unique<display::HeadlessBackend>());
}

void click(ControlRef ref) {
    auto [window, control] = detail::findControl(ref);
    if (!control) return;
    if (control->hwnd) {
        win32::RECT r;
        win32::GetClientRect(control->hwnd, &r);
        clickAt(control->hwnd, int(r.right) / 2, int(r.bottom) / 2);
        return;
    }
    // A control without a window of its own is clicked through its holder, at the centre of its
    // described box: x 10 and width 80 give 50.
    if (control->holder) {
        const auto& d = *control->desc;
        clickAt(control->holder, d.x + d.width / 2, d.y + d.height / 2);
    }
}

void typeText(ControlRef ref, std::string_view utf8) {
    auto [window, control] = detail::findControl(ref);
    if (!control) return;
    focus(*control);
    if (auto* input = sink()) input->text(detail::nativeWindowOf(window->hwnd), utf8);
    pump();
}

void pressKey(ControlRef ref, unsigned virtualKey) {
    auto [window, control] = detail::findControl(ref);
    if (!control) return;
    focus(*control);
    if (auto* input = sink()) {
        display::NativeId native = detail::nativeWindowOf(window->hwnd);
        input->key(native, virtualKey, true, 0);
        input->key(native, virtualKey, false, 0);
    }
    pump();
}

void chooseListEntry(ControlRef comboBox, std::string_view entry) {
    auto [window, control] = detail::findControl(comboBox);
    if (!control || !control->combo || !control->hwnd) return;
    const auto& entries = control->desc->entries;
    // Of equal entries the first is taken; an entry that is not there leaves the list unopened.
    auto found = std::find(entries.begin(), entries.end(), entry);
    if (found == entries.end()) return;
    const int index = int(found - entries.begin());
    win32::RECT r;
    win32::GetClientRect(control->hwnd, &r);
    const auto combo = detail::controlFor(control->hwnd);  // stays alive across the clicks
    // An open list is used as it stands. Otherwise the click goes to the middle of the drop
    // button: with a right edge of 100 and a button 16 wide, x is 92.
    if (!combo->combo->list)
        clickAt(combo->hwnd, int(r.right) - detail::dropButtonWidth(*combo) / 2, int(r.bottom) / 2);
    win32::HWND list = combo->combo->list;
    if (!list) return;
    auto* input = sink();
    const display::NativeId native = detail::nativeWindowOf(list);
    const int visible = detail::visibleEntries(*combo);
    // Turns the wheel a step at a time until the entry is in view, up when it lies above the top
    // entry and down when below. The guard allows as many turns as there are entries, so a list
    // that does not scroll cannot hold the loop.
    for (int guard = 0; guard < int(entries.size()) && combo->combo->list; ++guard) {
        const int top = combo->combo->top;
        if (index >= top && index < top + visible) break;
        input->mouseWheel(native, index < top ? 1 : -1, 2, 2);
        pump();
    }
    if (!combo->combo->list) return;
    const int rowHeight = detail::entryHeight(*combo);
    // The middle of the entry's row, past 1 pixel at the top: with index 5, top 3 and rows 16
    // high, y is 1 + 32 + 8 = 41.
    const int y = 1 + (index - combo->combo->top) * rowHeight + rowHeight / 2;
    clickAt(list, 4, y);
}

void closeByCloseBox(std::string_view form) {
    auto window = detail::loadedWindow(form);
    if (!window) return;
    if (auto* input = sink()) input->closeRequested(detail::nativeWindowOf(window->hwnd));
    pump();
}

void clickWindow(std::string_view form, int x, int y) {
    if (auto window = detail::loadedWindow(form)) clickAt(window->hwnd, x, y);
}

void focusFromOutside(std::string_view form) {
    auto* input = sink();
    const display::NativeId native = nativeWindow(form);
    if (!input || !native) return;
    // Told through the backend, not by SetFocus as in focus(), so that the change arrives as input
    // from the display.
    input->focusChanged(native, true);
    pump();
}

display::NativeId nativeWindow(std::string_view form) {
    auto window = detail::loadedWindow(form);
    return window ? detail::nativeWindowOf(window->hwnd) : 0;
}

void answerNextFileDialog(std::optional<std::string> path) { display::headless().queueChooserAnswer(std::move(path)); }

void pump() { detail::handlePendingMessages(); }

win32::COLORREF pixel(std::string_view form, int x, int y) {
    // Pending painting is done first, so that the colour read is the current one.
    pump();
    win32::HWND hwnd = windowHandle(form);
    if (!hwnd) return win32::CLR_INVALID;
    // Read the surface itself: a DC of the window is clipped to where its children are not.
    win32::HDC dc = win32::GetDC(hwnd);
    win32::COLORREF color = win32::CLR_INVALID;
    {
        // The inner scope lets the cairo target go before the DC it was made from is released.
        win32::bridge::DcCairo target(dc);
        cairo_surface_t* surface = target.cr() ? cairo_get_target(target.cr()) : nullptr;
        if (surface && cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE) {
            cairo_surface_flush(surface);
            const int w = cairo_image_surface_get_width(surface);
            const int h = cairo_image_surface_get_height(surface);
            const auto format = cairo_image_surface_get_format(surface);
            const bool rgb = format == CAIRO_FORMAT_ARGB32 || format == CAIRO_FORMAT_RGB24;
            if (rgb && x >= 0 && y >= 0 && x < w && y < h) {
                const unsigned char* row =
                    cairo_image_surface_get_data(surface) + std::ptrdiff_t(y) * cairo_image_surface_get_stride(surface);
                // The word holds alpha, red, green and blue from the top byte down: 0xFF102030
                // gives red 0x10, green 0x20 and blue 0x30. Alpha is dropped.
                std::uint32_t argb = reinterpret_cast<const std::uint32_t*>(row)[x];
                color = win32::RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
            }
        }
    }
    win32::ReleaseDC(hwnd, dc);
    return color;
}

bool saveWindowPng(std::string_view form, const std::string& path) {
    pump();
    win32::HWND hwnd = windowHandle(form);
    if (!hwnd) return false;
    win32::HDC dc = win32::GetDC(hwnd);
    bool saved = false;
    {
        win32::bridge::DcCairo target(dc);
        if (target.cr())
            saved = cairo_surface_write_to_png(cairo_get_target(target.cr()), path.c_str()) == CAIRO_STATUS_SUCCESS;
    }
    win32::ReleaseDC(hwnd, dc);
    return saved;
}

}  // namespace runtime::testing
