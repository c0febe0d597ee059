// The "Static" class: a text on a background that its parent chooses through
// WM_CTLCOLORSTATIC. Without SS_NOTIFY it is transparent to the pointer.

#include <string>

#include "platform/win32/builtin_controls.h"
#include "platform/win32/common_controls.h"
#include "platform/win32/gdi.h"
#include "platform/win32/window_system.h"

namespace win32::detail {

// Messages for a handle with no window record are answered with 0. WM_CREATE and the other
// messages not listed go to DefWindowProcA.
LRESULT staticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = find(hwnd);
    if (!w) return 0;
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        if (w->font) SelectObject(dc, w->font);
        HWND parent = GetParent(hwnd);
        // Sent before the text is drawn, because the parent may set the text colour and background
        // mode on this DC while it picks the brush. A null brush leaves the background unfilled.
        LRESULT brush = parent ? SendMessageA(parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                              reinterpret_cast<LPARAM>(hwnd))
                               : DefWindowProcA(hwnd, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                                reinterpret_cast<LPARAM>(hwnd));
        RECT r;
        GetClientRect(hwnd, &r);
        if (brush) FillRect(dc, &r, reinterpret_cast<HBRUSH>(brush));
        // The extra byte holds the terminator that GetWindowTextA writes; n leaves it out.
        std::string text(std::size_t(GetWindowTextLengthA(hwnd)) + 1, '\0');
        int n = GetWindowTextA(hwnd, text.data(), int(text.size()));
        UINT format = DT_WORDBREAK;
        // The parent's handler ran during the paint and may have destroyed this window, so the
        // record is looked up again before its style is read. Without it the text stays
        // left-aligned.
        if ((w = find(hwnd))) {
            if (w->style & SS_CENTER) format |= DT_CENTER;
            else if (w->style & SS_RIGHT) format |= DT_RIGHT;
        }
        DrawTextA(dc, text.c_str(), n, &r, format);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND: return 1;  // the paint fills the background
    case WM_SETTEXT: {
        // The new text is stored first, so that the repaint reads it.
        LRESULT result = DefWindowProcA(hwnd, msg, wParam, lParam);
        InvalidateRect(hwnd, nullptr, TRUE);
        return result;
    }
    case WM_SETFONT:
        // Only the handle is kept; replacing it does not delete the previous font.
        w->font = reinterpret_cast<HGDIOBJ>(wParam);
        if (lParam) InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(w->font);
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, TRUE); return 0;
    case WM_NCHITTEST: return (w->style & SS_NOTIFY) ? HTCLIENT : HTTRANSPARENT;
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

}  // namespace win32::detail
