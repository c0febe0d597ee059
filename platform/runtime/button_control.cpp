// Push button: its caption centred both ways, wrapped onto further lines when it
// does not fit; a click is a press and a release over the button.

#include "platform/runtime/focus_order.h"
#include "platform/runtime/runtime_state.h"
#include "platform/runtime/window_classes.h"

namespace runtime::detail {
namespace {

// Fills the whole client area itself, since WM_ERASEBKGND is answered without erasing anything.
void paintButton(const Control& c) {
    PaintScope paint(c.hwnd);
    win32::HDC dc = paint.dc();
    win32::RECT all;
    win32::GetClientRect(c.hwnd, &all);
    win32::FillRect(dc, &all, win32::GetSysColorBrush(c.pressed ? win32::COLOR_BTNSHADOW : win32::COLOR_BTNFACE));
    GdiObject border(win32::CreateSolidBrush(win32::RGB(112, 112, 112)));
    win32::FrameRect(dc, &all, border.get());
    if (win32::GetFocus() == c.hwnd) {
        win32::RECT inner{all.left + 1, all.top + 1, all.right - 1, all.bottom - 1};
        GdiObject focus(win32::CreateSolidBrush(win32::RGB(0, 120, 215)));
        win32::FrameRect(dc, &inner, focus.get());
    }
    if (c.caption.empty()) return;
    FontScope font(dc, c.font);
    win32::SetBkMode(dc, win32::TRANSPARENT);
    win32::SetTextColor(dc, win32::GetSysColor(win32::COLOR_BTNTEXT));
    constexpr win32::UINT format = win32::DT_CENTER | win32::DT_WORDBREAK | win32::DT_NOPREFIX;
    const int shift = c.pressed ? 1 : 0;
    win32::RECT measure{2, 0, all.right - 2, all.bottom};
    // Only measures: DT_CALCRECT sets the rectangle to the wrapped text and draws nothing. It is
    // needed because DrawText centres vertically only for a single line.
    win32::DrawTextA(dc, c.caption.c_str(), int(c.caption.size()), &measure, format | win32::DT_CALCRECT);
    const int textHeight = int(measure.bottom - measure.top);
    // A 32-pixel text in a 60-pixel button starts at 14, or 15 when pressed. A text taller than
    // the button gets a negative top and is cut at both ends.
    const int top = (int(all.bottom) - textHeight) / 2 + shift;
    win32::RECT r{2 + shift, top, all.right - 2 + shift, top + textHeight};
    win32::DrawTextA(dc, c.caption.c_str(), int(c.caption.size()), &r, format);
}

// Under capture the pointer can be left of or above the button, so the coordinates are signed. The
// far edges are outside: at width 80, x = 79 is in and 80 is not.
bool inside(win32::HWND hwnd, win32::LPARAM lParam) {
    win32::RECT r;
    win32::GetClientRect(hwnd, &r);
    const int x = win32::GET_X_LPARAM(lParam), y = win32::GET_Y_LPARAM(lParam);
    return x >= 0 && y >= 0 && x < r.right && y < r.bottom;
}

void setPressed(Control& c, bool pressed) {
    // Mouse moves come in a stream; only a real change repaints.
    if (c.pressed == pressed) return;
    c.pressed = pressed;
    win32::InvalidateRect(c.hwnd, nullptr, win32::FALSE);
}

}  // namespace

win32::LRESULT buttonProc(win32::HWND hwnd, win32::UINT msg, win32::WPARAM wParam, win32::LPARAM lParam) {
    auto c = controlFor(hwnd);
    if (!c || c->hwnd != hwnd) return win32::DefWindowProcA(hwnd, msg, wParam, lParam);
    switch (msg) {
    case win32::WM_PAINT:
        paintButton(*c);
        return 0;
    case win32::WM_ERASEBKGND:
        return 1;
    case win32::WM_SETFOCUS:
    case win32::WM_KILLFOCUS:
        win32::InvalidateRect(hwnd, nullptr, win32::FALSE);
        return 0;
    case win32::WM_LBUTTONDOWN:
        win32::SetFocus(hwnd);
        // SetFocus sends messages before it returns, and their handlers may have destroyed this
        // button, so it is looked up again.
        if (!controlFor(hwnd)) return 0;
        setPressed(*c, true);
        // With capture, the moves and the release arrive here even when the pointer has left the
        // button.
        win32::SetCapture(hwnd);
        return 0;
    case win32::WM_MOUSEMOVE:
        if (win32::GetCapture() == hwnd) setPressed(*c, inside(hwnd, lParam));
        return 0;
    case win32::WM_LBUTTONUP: {
        if (win32::GetCapture() != hwnd) return 0;
        const bool click = inside(hwnd, lParam);
        // The button is up and the capture gone before the click is raised, so the handler meets a
        // button at rest. ReleaseCapture sends WM_CAPTURECHANGED at once, which then finds nothing
        // to change.
        setPressed(*c, false);
        win32::ReleaseCapture();
        if (click) raise(c->form, c->desc->onClick, c->desc->name);
        return 0;
    }
    case win32::WM_CAPTURECHANGED:
        // Capture taken by another window ends the press without a click: a later WM_LBUTTONUP
        // here fails its capture test.
        setPressed(*c, false);
        return 0;
    case win32::WM_KEYDOWN:
        if (wParam == win32::VK_TAB) {
            if (auto window = windowFor(win32::GetAncestorTopLevel(hwnd)))
                moveFocus(*window, c.get(), (lParam & win32::KF_SHIFT_HELD) != 0);
        } else if (wParam == win32::VK_RETURN || wParam == ' ') {
            raise(c->form, c->desc->onClick, c->desc->name);
        }
        return 0;
    default:
        break;
    }
    return win32::DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace runtime::detail
