// Label: its caption on its background, never wrapped, cut at its box.

#include "platform/runtime/control_painting.h"
#include "platform/runtime/window_classes.h"

namespace runtime::detail {
namespace {

void paintLabel(const Control& c) {
    PaintScope paint(c.hwnd);
    win32::HDC dc = paint.dc();
    // Painted even for an empty caption, so that text drawn earlier is wiped away.
    win32::RECT all = paintBackground(c, dc).area;
    if (c.caption.empty()) return;
    FontScope font(dc, c.font);
    // Keeps the background just painted showing between the letters.
    win32::SetBkMode(dc, win32::TRANSPARENT);
    const auto& color = c.desc->textColor;
    win32::SetTextColor(dc, win32::RGB(color.r, color.g, color.b));
    // DT_NOPREFIX draws an ampersand as it stands instead of underlining the letter after it.
    win32::DrawTextA(dc, c.caption.c_str(), int(c.caption.size()), &all,
                     alignFormat(c.desc->align) | win32::DT_NOPREFIX);
}

}  // namespace

win32::LRESULT labelProc(win32::HWND hwnd, win32::UINT msg, win32::WPARAM wParam, win32::LPARAM lParam) {
    return paintOnlyProc(hwnd, msg, wParam, lParam, paintLabel);
}

}  // namespace runtime::detail
