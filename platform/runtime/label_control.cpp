// Label: its caption on its background, never wrapped, cut at its box.

#include "platform/runtime/runtime_state.h"
#include "platform/runtime/window_classes.h"

namespace runtime::detail {
namespace {

win32::UINT alignFormat(Align align) {
    switch (align) {
    case Align::Center: return win32::DT_CENTER;
    case Align::Right: return win32::DT_RIGHT;
    case Align::Left: break;
    }
    return win32::DT_LEFT;
}

void paintLabel(const Control& c) {
    PaintScope paint(c.hwnd);
    win32::HDC dc = paint.dc();
    win32::RECT all;
    win32::GetClientRect(c.hwnd, &all);
    const Color& bg = c.form->background;
    GdiObject brush(win32::CreateSolidBrush(win32::RGB(bg.r, bg.g, bg.b)));
    win32::FillRect(dc, &all, brush.get());
    if (c.caption.empty()) return;
    FontScope font(dc, c.font);
    win32::SetBkMode(dc, win32::TRANSPARENT);
    const auto& color = c.desc->textColor;
    win32::SetTextColor(dc, win32::RGB(color.r, color.g, color.b));
    win32::DrawTextA(dc, c.caption.c_str(), int(c.caption.size()), &all,
                     alignFormat(c.desc->align) | win32::DT_NOPREFIX);
}

}  // namespace

win32::LRESULT labelProc(win32::HWND hwnd, win32::UINT msg, win32::WPARAM wParam, win32::LPARAM lParam) {
    auto c = controlFor(hwnd);
    if (!c || c->hwnd != hwnd) return win32::DefWindowProcA(hwnd, msg, wParam, lParam);
    switch (msg) {
    case win32::WM_PAINT:
        paintLabel(*c);
        return 0;
    case win32::WM_ERASEBKGND:
        return 1;
    default:
        break;
    }
    return win32::DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace runtime::detail
