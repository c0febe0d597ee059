// The tooltip class "tooltips_class32": a popup that shows a tool's text while the
// pointer is on the tool's rectangle. Tools added with TTF_SUBCLASS are watched
// through their window's mouse messages; no timer runs.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/win32/builtin_controls.h"
#include "platform/win32/common_controls.h"
#include "platform/win32/gdi.h"
#include "platform/win32/window_system.h"

namespace win32::detail {

namespace {

constexpr int PaddingX = 4;  // inside the one-pixel border
constexpr int PaddingY = 2;
constexpr int PointerHeight = 20;  // a tip at the pointer sits below the arrow

// A tool is identified by its window and id together. The rectangle is in that window's client
// coordinates.
struct Tool {
    HWND window = nullptr;
    ULONG_PTR id = 0;
    UINT flags = 0;
    RECT rect;
    std::string text;
};

struct Tip {
    std::vector<Tool> tools;
    // Above 0 the text wraps within this width, border and padding included; otherwise it stays on
    // one line.
    int maxWidth = -1;
    // Stays valid while a tip is shown, because tools are only ever appended.
    int shown = -1;  // index of the tool shown
};

// Holds an entry from WM_CREATE to WM_NCDESTROY. A map keeps its elements in place, so a Tip
// pointer survives other tooltips coming and going.
std::map<HWND, Tip>& tips() {
    static auto* table = new std::map<HWND, Tip>();
    return *table;
}

Tip* tipOf(HWND hwnd) {
    auto it = tips().find(hwnd);
    return it == tips().end() ? nullptr : &it->second;
}

int findTool(const Tip& tip, HWND window, ULONG_PTR id) {
    for (std::size_t i = 0; i < tip.tools.size(); ++i)
        if (tip.tools[i].window == window && tip.tools[i].id == id) return int(i);
    return -1;
}

std::string textOf(const TOOLINFOA* info) {
    auto value = reinterpret_cast<std::uintptr_t>(info->lpszText);
    if (value < 0x10000) return {};  // null, or a resource id we do not have
    return info->lpszText;
}

// The size of the text block within the maximum width.
SIZE measure(HWND hwnd, const Tip& tip, const std::string& text) {
    HDC dc = GetDC(hwnd);
    // A maximum width of 100 leaves 90 for the text, after 5 pixels of padding and border on each
    // side. The lower bound of 1 keeps a tiny maximum from giving an empty or inverted rectangle.
    RECT r{0, 0, tip.maxWidth > 0 ? std::max(1, tip.maxWidth - 2 * (PaddingX + 1)) : 0, 0};
    UINT format = DT_CALCRECT | DT_NOPREFIX | (tip.maxWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE);
    DrawTextA(dc, text.c_str(), -1, &r, format);
    ReleaseDC(hwnd, dc);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

void hide(HWND hwnd, Tip& tip) {
    tip.shown = -1;
    ShowWindow(hwnd, SW_HIDE);
}

// Sizes, places and shows the tip for one tool. It also serves a text change on the visible tool,
// since the size must then be worked out again. An empty text or a vanished tool window hides the
// tip instead.
void show(HWND hwnd, Tip& tip, int index) {
    Tool& tool = tip.tools[std::size_t(index)];
    if (tool.text.empty() || !IsWindow(tool.window)) {
        hide(hwnd, tip);
        return;
    }
    tip.shown = index;
    SIZE text = measure(hwnd, tip, tool.text);
    // The reverse of the inset in paint: a 50x12 text gives a 60x18 window.
    int width = int(text.cx) + 2 * (PaddingX + 1);
    int height = int(text.cy) + 2 * (PaddingY + 1);
    // A piece of text too wide to wrap could push the window past the maximum.
    if (tip.maxWidth > 0) width = std::min(width, tip.maxWidth);
    POINT place;
    if (tool.flags & TTF_CENTERTIP) {
        POINT bottomCentre{(tool.rect.left + tool.rect.right) / 2, tool.rect.bottom};
        ClientToScreen(tool.window, &bottomCentre);
        // Centred under the tool: for a tool from 10 to 50 and a tip 60 wide, the centre is 30 and
        // the tip starts at 0, in the tool window's coordinates before conversion.
        place = POINT{bottomCentre.x - width / 2, bottomCentre.y};
    } else {
        GetCursorPos(&place);
        place.y += PointerHeight;
    }
    // Showing a tip must not take the activation from the window in use.
    SetWindowPos(hwnd, HWND_TOPMOST, int(place.x), int(place.y), width, height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // The next tool's tip may have the same size and place, so the repaint is asked for
    // explicitly.
    InvalidateRect(hwnd, nullptr, TRUE);
}

void paint(HWND hwnd, Tip& tip) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT r;
    GetClientRect(hwnd, &r);
    FillRect(dc, &r, GetSysColorBrush(COLOR_INFOBK));
    FrameRect(dc, &r, GetStockObject(BLACK_BRUSH));
    if (tip.shown >= 0 && tip.shown < int(tip.tools.size())) {
        RECT inner{r.left + PaddingX + 1, r.top + PaddingY + 1, r.right - PaddingX - 1, r.bottom - PaddingY - 1};
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
        // Wrapping has to be chosen as in measure, or the text would not fit the window sized for
        // it.
        UINT format = DT_NOPREFIX | (tip.maxWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE);
        DrawTextA(dc, tip.tools[std::size_t(tip.shown)].text.c_str(), -1, &inner, format);
    }
    EndPaint(hwnd, &ps);
}

// Does nothing when the tool's window is already gone.
void unhook(HWND tipWindow, HWND toolWindow) {
    if (Window* w = find(toolWindow)) {
        auto& v = w->toolTips;
        v.erase(std::remove(v.begin(), v.end(), tipWindow), v.end());
    }
}

}  // namespace

// Takes mouse messages of the watched windows. The first matching tool in order of adding wins
// where rectangles overlap. Moving off the tools hides the tip only if the shown tool belongs to
// the window that sent the message, so one window does not hide another's tip.
void relayToToolTip(HWND hwnd, const MSG& msg) {
    Tip* tip = tipOf(hwnd);
    if (!tip || !IsWindow(hwnd)) return;
    if (msg.message == WM_MOUSEMOVE) {
        LONG x = GET_X_LPARAM(msg.lParam), y = GET_Y_LPARAM(msg.lParam);
        for (std::size_t i = 0; i < tip->tools.size(); ++i) {
            const Tool& t = tip->tools[i];
            if (t.window != msg.hwnd || !(t.flags & TTF_SUBCLASS)) continue;
            // The right and bottom edges are outside: in a rectangle from 0 to 20, 19 hits and 20
            // misses.
            if (x >= t.rect.left && x < t.rect.right && y >= t.rect.top && y < t.rect.bottom) {
                // Movement within the same tool leaves the tip where it first appeared.
                if (tip->shown != int(i)) show(hwnd, *tip, int(i));
                return;
            }
        }
        if (tip->shown >= 0 && tip->tools[std::size_t(tip->shown)].window == msg.hwnd) hide(hwnd, *tip);
    } else if (msg.message == WM_MOUSELEAVE) {
        if (tip->shown >= 0 && tip->tools[std::size_t(tip->shown)].window == msg.hwnd) hide(hwnd, *tip);
    }
}

LRESULT toolTipProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_CREATE: tips()[hwnd] = Tip{}; return 0;
    case WM_NCDESTROY:
        if (Tip* tip = tipOf(hwnd)) {
            // Done before the entry is erased, while the tools are still known; otherwise their
            // windows would keep the handle of a destroyed tooltip.
            for (const Tool& t : tip->tools) unhook(hwnd, t.window);
            tips().erase(hwnd);
        }
        return 0;
    // Lets the pointer through to the window below, so a tip that appears under it does not take
    // over its messages.
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT:
        if (Tip* tip = tipOf(hwnd)) {
            paint(hwnd, *tip);
            return 0;
        }
        break;
    case TTM_ADDTOOLA: {
        auto* info = reinterpret_cast<const TOOLINFOA*>(lParam);
        Tip* tip = tipOf(hwnd);
        if (!tip || !info || info->cbSize < sizeof(TOOLINFOA) || !IsWindow(info->hwnd)) return FALSE;
        // A second tool with the same window and id is refused, which keeps findTool unambiguous.
        if (findTool(*tip, info->hwnd, info->uId) >= 0) return FALSE;
        tip->tools.push_back(Tool{info->hwnd, info->uId, info->uFlags, info->rect, textOf(info)});
        if (info->uFlags & TTF_SUBCLASS) {
            auto& hooks = find(info->hwnd)->toolTips;
            // A window is hooked once however many tools it has, so each message is relayed to
            // this tooltip once. Tools without TTF_SUBCLASS are stored, but the relay skips them.
            if (std::find(hooks.begin(), hooks.end(), hwnd) == hooks.end()) hooks.push_back(hwnd);
        }
        return TRUE;
    }
    case TTM_UPDATETIPTEXTA: {
        auto* info = reinterpret_cast<const TOOLINFOA*>(lParam);
        Tip* tip = tipOf(hwnd);
        if (!tip || !info || info->cbSize < sizeof(TOOLINFOA)) return 0;
        int index = findTool(*tip, info->hwnd, info->uId);
        if (index < 0) return 0;
        tip->tools[std::size_t(index)].text = textOf(info);
        // Resizes the visible tip to its new text, or hides it if that is empty.
        if (tip->shown == index) show(hwnd, *tip, index);
        return 0;
    }
    case TTM_SETMAXTIPWIDTH: {
        Tip* tip = tipOf(hwnd);
        if (!tip) return -1;
        int previous = tip->maxWidth;
        // Does not resize a tip already on screen; the new width counts from the next show.
        tip->maxWidth = int(lParam);
        return previous;
    }
    default: break;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace win32::detail
