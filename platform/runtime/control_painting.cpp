/*
 * Gives controls that only display something a common window procedure and background fill.
 * paintOnlyProc looks up the control for a handle and passes it to the given paint function, which
 * can call paintBackground first and go on with the area and brush it returns.
 */
#include "platform/runtime/control_painting.h"

#include "platform/runtime/runtime_state.h"

namespace runtime::detail {

win32::UINT alignFormat(Align align) {
    switch (align) {
    case Align::Center: return win32::DT_CENTER;
    case Align::Right: return win32::DT_RIGHT;
    // Left shares the fallback below.
    case Align::Left: break;
    }
    return win32::DT_LEFT;
}

Background paintBackground(const Control& c, win32::HDC dc) {
    Background background;
    win32::GetClientRect(c.hwnd, &background.area);
    const Color& bg = c.form->background;
    // The returned struct owns the brush, so the caller can keep painting with it.
    background.brush = GdiObject(win32::CreateSolidBrush(win32::RGB(bg.r, bg.g, bg.b)));
    win32::FillRect(dc, &background.area, background.brush.get());
    return background;
}

win32::LRESULT paintOnlyProc(win32::HWND hwnd, win32::UINT msg, win32::WPARAM wParam, win32::LPARAM lParam,
                             void (*paint)(const Control&)) {
    auto c = controlFor(hwnd);
    if (!c || c->hwnd != hwnd) return win32::DefWindowProcA(hwnd, msg, wParam, lParam);
    switch (msg) {
    case win32::WM_PAINT:
        paint(*c);
        return 0;
    case win32::WM_ERASEBKGND:
        return 1;
    default:
        break;
    }
    return win32::DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace runtime::detail
