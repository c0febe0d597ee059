// Group box: a frame with its caption, holding its controls as child windows
// and drawing the transparent labels that lie in it.

#include <algorithm>

#include "platform/runtime/control_painting.h"
#include "platform/runtime/fonts.h"
#include "platform/runtime/runtime_state.h"
#include "platform/runtime/transparent_labels.h"
#include "platform/runtime/window_classes.h"

namespace runtime::detail {
namespace {

void paintGroup(const Control& c) {
    auto window = windowFor(win32::GetAncestorTopLevel(c.hwnd));
    PaintScope paint(c.hwnd);
    win32::HDC dc = paint.dc();
    const Background background = paintBackground(c, dc);
    const win32::RECT& all = background.area;
    // The frame's top edge runs through the middle of the caption: with a line height of 16 it
    // starts 8 pixels down.
    const int lineY = lineHeight(c.font) / 2;
    win32::RECT frame{all.left, all.top + lineY, all.right, all.bottom};
    GdiObject border(win32::CreateSolidBrush(win32::RGB(190, 190, 190)));
    win32::FrameRect(dc, &frame, border.get());
    if (!c.caption.empty()) {
        FontScope font(dc, c.font);
        win32::SIZE size = measureText(c.font, c.caption);
        // The patch leaves 2 pixels on either side of the text: for text 50 wide it runs from 6 to
        // 60, with the text from 8 to 58. A long caption is cut 2 pixels short of the box's right
        // edge.
        win32::RECT text{6, 0, std::min<win32::LONG>(all.right - 2, 10 + size.cx), size.cy};
        // Wipes the frame line behind the caption, so it must come after FrameRect and before the
        // text.
        win32::FillRect(dc, &text, background.brush.get());
        win32::SetBkMode(dc, win32::TRANSPARENT);
        win32::SetTextColor(dc, win32::RGB(0, 0, 0));
        win32::RECT caption{8, 0, text.right, text.bottom};
        win32::DrawTextA(dc, c.caption.c_str(), int(c.caption.size()), &caption,
                         win32::DT_LEFT | win32::DT_SINGLELINE | win32::DT_NOPREFIX);
    }
    // Labels come last, or the background and frame would cover them.
    if (window) drawTransparentLabels(*window, c.hwnd, dc);
}

}  // namespace

win32::LRESULT groupProc(win32::HWND hwnd, win32::UINT msg, win32::WPARAM wParam, win32::LPARAM lParam) {
    return paintOnlyProc(hwnd, msg, wParam, lParam, paintGroup);
}

}  // namespace runtime::detail
