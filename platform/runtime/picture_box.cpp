// The runtime's own picture box: its picture shrunk to fit its box keeping the
// aspect ratio, centred, over the window's background colour. Bytes that do not
// decode show nothing.

#include "platform/runtime/control_painting.h"
#include "platform/runtime/window_classes.h"
#include "platform/win32/cairo_bridge.h"

namespace runtime::detail {
namespace {

void paintPicture(const Control& c) {
    PaintScope paint(c.hwnd);
    win32::HDC dc = paint.dc();
    const win32::RECT all = paintBackground(c, dc).area;
    if (!c.pixels) return;
    auto place = imaging::fitCentered(c.pixels.width(), c.pixels.height(), int(all.right), int(all.bottom));
    win32::bridge::DcCairo target(dc);
    if (!target.cr()) return;
    imaging::drawScaled(target.cr(), c.pixels, place.x, place.y, place.width, place.height);
}

}  // namespace

win32::LRESULT pictureProc(win32::HWND hwnd, win32::UINT msg, win32::WPARAM wParam, win32::LPARAM lParam) {
    return paintOnlyProc(hwnd, msg, wParam, lParam, paintPicture);
}

}  // namespace runtime::detail
