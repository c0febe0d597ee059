// Group box: a frame with its caption, holding its controls as child windows
// and drawing the transparent labels that lie in it.

#include <algorithm>

#include "platform/runtime/fonts.h"
#include "platform/runtime/runtime_state.h"
#include "platform/runtime/transparent_labels.h"
#include "platform/runtime/window_classes.h"

namespace runtime::detail {
namespace {

void paintGroup(const Control& c, const LoadedWindow* window) {
    PaintScope paint(c.hwnd);
    win32::HDC dc = paint.dc();
    win32::RECT all;
    win32::GetClientRect(c.hwnd, &all);
    const Color& bg = c.form->background;
    GdiObject brush(win32::CreateSolidBrush(win32::RGB(bg.r, bg.g, bg.b)));
    win32::FillRect(dc, &all, brush.get());
    const int lineY = lineHeight(c.font) / 2;
    win32::RECT frame{all.left, all.top + lineY, all.right, all.bottom};
    GdiObject border(win32::CreateSolidBrush(win32::RGB(190, 190, 190)));
    win32::FrameRect(dc, &frame, border.get());
    if (!c.caption.empty()) {
        FontScope font(dc, c.font);
        win32::SIZE size = measureText(c.font, c.caption);
        win32::RECT text{6, 0, std::min<win32::LONG>(all.right - 2, 10 + size.cx), size.cy};
        win32::FillRect(dc, &text, brush.get());
        win32::SetBkMode(dc, win32::TRANSPARENT);
        win32::SetTextColor(dc, win32::RGB(0, 0, 0));
        win32::RECT caption{8, 0, text.right, text.bottom};
        win32::DrawTextA(dc, c.caption.c_str(), int(c.caption.size()), &caption,
                         win32::DT_LEFT | win32::DT_SINGLELINE | win32::DT_NOPREFIX);
    }
    if (window) drawTransparentLabels(*window, c.hwnd, dc);
}

}  // namespace

win32::LRESULT groupProc(win32::HWND hwnd, win32::UINT msg, win32::WPARAM wParam, win32::LPARAM lParam) {
    auto c = controlFor(hwnd);
    if (!c || c->hwnd != hwnd) return win32::DefWindowProcA(hwnd, msg, wParam, lParam);
    switch (msg) {
    case win32::WM_PAINT: {
        auto window = windowFor(win32::GetAncestorTopLevel(hwnd));
        paintGroup(*c, window.get());
        return 0;
    }
    case win32::WM_ERASEBKGND:
        return 1;
    default:
        break;
    }
    return win32::DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace runtime::detail
