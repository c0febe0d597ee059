// The runtime's own picture box: its picture shrunk to fit its box keeping the
// aspect ratio, centred, over the window's background colour. Bytes that do not
// decode show nothing.

#include "platform/runtime/runtime_state.h"
#include "platform/runtime/window_classes.h"
#include "platform/win32/cairo_bridge.h"

namespace runtime::detail {
namespace {

void paintPicture(const Control& c) {
    PaintScope paint(c.hwnd);
    win32::HDC dc = paint.dc();
    win32::RECT all;
    win32::GetClientRect(c.hwnd, &all);
    const Color& bg = c.form->background;
    GdiObject brush(win32::CreateSolidBrush(win32::RGB(bg.r, bg.g, bg.b)));
    win32::FillRect(dc, &all, brush.get());
    if (!c.pixels) return;
    auto place = imaging::fitCentered(c.pixels.width(), c.pixels.height(), int(all.right), int(all.bottom));
    win32::bridge::DcCairo target(dc);
    if (!target.cr()) return;
    imaging::drawScaled(target.cr(), c.pixels.surface(), place.x, place.y, place.width, place.height);
}

}  // namespace

win32::LRESULT pictureProc(win32::HWND hwnd, win32::UINT msg, win32::WPARAM wParam, win32::LPARAM lParam) {
    auto c = controlFor(hwnd);
    if (!c || c->hwnd != hwnd) return win32::DefWindowProcA(hwnd, msg, wParam, lParam);
    switch (msg) {
    case win32::WM_PAINT:
        paintPicture(*c);
        return 0;
    case win32::WM_ERASEBKGND:
        return 1;
    default:
        break;
    }
    return win32::DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace runtime::detail
