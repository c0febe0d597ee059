// The dropped-down list of a combo box, a popup window that holds the mouse
// capture while open: the entry under the pointer is highlighted, a click on an
// entry chooses it, a click anywhere else closes the list without a choice.

#include <algorithm>

#include "platform/runtime/combo_box.h"
#include "platform/runtime/fonts.h"
#include "platform/runtime/runtime_state.h"
#include "platform/runtime/window_classes.h"

namespace runtime::detail {
namespace {

constexpr int WheelStep = 3;

// Worked out afresh for each message that needs it, so it follows the current scroll position. The
// thumb fields stay 0 when there is no scroll bar.
struct ListGeometry {
    int width = 0;
    int height = 0;
    int rowsRight = 0;  // entries end here; the scroll bar, if any, follows
    int rowHeight = 1;
    int thumbTop = 0;
    int thumbHeight = 0;
};

ListGeometry geometry(const Control& combo) {
    ListGeometry g;
    win32::RECT r;
    win32::GetClientRect(combo.combo->list, &r);
    g.width = int(r.right);
    g.height = int(r.bottom);
    // entryAt divides by the row height, so it must not be 0.
    g.rowHeight = std::max(1, entryHeight(combo));
    g.rowsRight = hasScrollBar(combo) ? g.width - ScrollBarWidth : g.width;
    if (hasScrollBar(combo)) {
        const int count = int(combo.desc->entries.size());
        const int visible = visibleEntries(combo);
        const int track = g.height - 2;
        // With 40 entries, 12 rows of 18 pixels and a list 218 high, the track is 216 and the
        // thumb 64. The minimum of 8 keeps the thumb large enough to grab in a very long list.
        g.thumbHeight = std::max(8, track * visible / count);
        // Spreads the scroll range over the room the thumb leaves. In the same list 152 pixels
        // serve 28 steps: top 14 puts the thumb at 77, and top 28 at 153, where it ends exactly at
        // the border.
        g.thumbTop = 1 + (track - g.thumbHeight) * combo.combo->top / std::max(1, count - visible);
    }
    return g;
}

// The entry at a client point, -1 outside the entries.
int entryAt(const Control& combo, const ListGeometry& g, int x, int y) {
    // The border and the scroll bar belong to no entry. With rows of 18 pixels, y 1 to 18 is the
    // first visible entry and y 19 begins the next.
    if (x < 0 || x >= g.rowsRight || y < 1 || y >= g.height - 1) return -1;
    int index = combo.combo->top + (y - 1) / g.rowHeight;
    // An empty list still shows one blank row, which must not count as an entry.
    return index < int(combo.desc->entries.size()) ? index : -1;
}

void paintList(const Control& combo) {
    const ComboState& s = *combo.combo;
    PaintScope paint(s.list);
    win32::HDC dc = paint.dc();
    const ListGeometry g = geometry(combo);
    win32::RECT all{0, 0, g.width, g.height};
    win32::FillRect(dc, &all, win32::GetStockObject(win32::WHITE_BRUSH));
    FontScope font(dc, combo.font);
    win32::SetBkMode(dc, win32::TRANSPARENT);
    const auto& entries = combo.desc->entries;
    for (int row = 0; row < visibleEntries(combo); ++row) {
        const int index = s.top + row;
        if (index >= int(entries.size())) break;
        win32::RECT r{1, 1 + row * g.rowHeight, g.rowsRight - 1, 1 + (row + 1) * g.rowHeight};
        const bool hot = index == s.hot;
        if (hot) win32::FillRect(dc, &r, win32::GetSysColorBrush(win32::COLOR_HIGHLIGHT));
        win32::SetTextColor(dc, hot ? win32::GetSysColor(win32::COLOR_HIGHLIGHTTEXT) : win32::RGB(0, 0, 0));
        win32::RECT text{r.left + 2, r.top, r.right, r.bottom};
        const auto& entry = entries[index];
        // DT_NOPREFIX shows an ampersand in an entry as it is and does not turn it into an
        // underline.
        win32::DrawTextA(dc, entry.c_str(), int(entry.size()), &text,
                         win32::DT_LEFT | win32::DT_VCENTER | win32::DT_SINGLELINE | win32::DT_NOPREFIX);
    }
    if (hasScrollBar(combo)) {
        win32::RECT track{g.rowsRight, 1, g.width - 1, g.height - 1};
        win32::FillRect(dc, &track, win32::GetSysColorBrush(win32::COLOR_BTNFACE));
        win32::RECT thumb{g.rowsRight + 2, g.thumbTop, g.width - 3, g.thumbTop + g.thumbHeight};
        win32::FillRect(dc, &thumb, win32::GetSysColorBrush(win32::COLOR_BTNSHADOW));
    }
    GdiObject border(win32::CreateSolidBrush(win32::RGB(100, 100, 100)));
    win32::FrameRect(dc, &all, border.get());
}

void setHot(Control& combo, int index) {
    // Mouse moves come in quick succession, so the list repaints only when the highlight changes.
    if (combo.combo->hot == index) return;
    combo.combo->hot = index;
    win32::InvalidateRect(combo.combo->list, nullptr, win32::FALSE);
}

// The reverse of the thumb position in geometry. With 28 steps over 152 pixels, a thumb dragged to
// offset 76 gives top 14. Adding half the travel rounds to the nearest entry, and scrollListTo
// limits positions beyond either end.
void dragThumb(Control& combo, const ListGeometry& g, int y) {
    const int count = int(combo.desc->entries.size());
    const int visible = visibleEntries(combo);
    const int travel = std::max(1, g.height - 2 - g.thumbHeight);
    const int thumbTop = y - combo.combo->thumbGrab - 1;
    scrollListTo(combo, (thumbTop * (count - visible) + travel / 2) / travel);
}

}  // namespace

win32::LRESULT dropListProc(win32::HWND hwnd, win32::UINT msg, win32::WPARAM wParam, win32::LPARAM lParam) {
    auto c = controlFor(hwnd);
    if (!c || !c->combo || c->combo->list != hwnd) return win32::DefWindowProcA(hwnd, msg, wParam, lParam);
    ComboState& s = *c->combo;
    // While the list holds the capture the pointer may be outside it, so both coordinates can be
    // negative or larger than the window.
    const int x = win32::GET_X_LPARAM(lParam);
    const int y = win32::GET_Y_LPARAM(lParam);
    switch (msg) {
    case win32::WM_PAINT:
        paintList(*c);
        return 0;
    case win32::WM_ERASEBKGND:
        return 1;
    // Leaving the entries keeps the last highlight, so Enter can still choose it.
    case win32::WM_MOUSEMOVE: {
        const ListGeometry g = geometry(*c);
        if (s.draggingThumb) dragThumb(*c, g, y);
        else if (int index = entryAt(*c, g, x, y); index >= 0) setHot(*c, index);
        return 0;
    }
    case win32::WM_LBUTTONDOWN: {
        const ListGeometry g = geometry(*c);
        if (x < 0 || y < 0 || x >= g.width || y >= g.height) {
            closeList(*c);  // a click elsewhere: no choice
            return 0;
        }
        if (x >= g.rowsRight && hasScrollBar(*c)) {
            // A press above or below the thumb moves by one page: from top 20 with 12 rows to 8 or
            // 32, within the scroll range.
            if (y < g.thumbTop) scrollListTo(*c, s.top - visibleEntries(*c));
            else if (y >= g.thumbTop + g.thumbHeight) scrollListTo(*c, s.top + visibleEntries(*c));
            else {
                s.draggingThumb = true;
                // Remembers where the thumb was grabbed, so it does not jump to the pointer at the
                // first move.
                s.thumbGrab = y - g.thumbTop;
            }
        }
        return 0;
    }
    case win32::WM_LBUTTONUP: {
        // The release that ends a drag chooses nothing, even when the pointer is over an entry by
        // then.
        if (s.draggingThumb) {
            s.draggingThumb = false;
            return 0;
        }
        const ListGeometry g = geometry(*c);
        // The release chooses, not the press, so the pointer may still slide to another entry. The
        // release of the click that opened the list arrives here too; over the button it lies
        // above the list and hits no entry.
        if (int index = entryAt(*c, g, x, y); index >= 0) chooseEntry(c, index);
        return 0;
    }
    case win32::WM_MOUSEWHEEL: {
        // The cast to short brings back the sign: a high word of 0xFF88 is -120, one notch towards
        // the user, and moves the list down 3 entries.
        const int notches = short(win32::HIWORD(wParam)) / 120;
        scrollListTo(*c, s.top - notches * WheelStep);
        return 0;
    }
    case win32::WM_CAPTURECHANGED:
        // Without the capture the list would miss clicks elsewhere and stay open, so losing it
        // closes the list.
        if (win32::GetCapture() != hwnd) closeList(*c);
        return 0;
    default:
        break;
    }
    return win32::DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace runtime::detail
