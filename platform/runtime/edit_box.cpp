// One-line edit box: caret, selection by mouse and keys, clipboard, typed and
// input-method text, horizontal scrolling. Every change of the text raises the
// control's text-changed event; a key press raises its key-press event first and
// then reaches the box.

#include "platform/runtime/edit_box.h"

#include <algorithm>
#include <vector>

#include "platform/runtime/combo_box.h"
#include "platform/runtime/focus_order.h"
#include "platform/runtime/fonts.h"
#include "platform/runtime/native_window.h"
#include "platform/runtime/runtime_state.h"
#include "platform/runtime/text_utf8.h"
#include "platform/runtime/window_classes.h"

namespace runtime::detail {
namespace {

// Pixels kept free between the box's edge and the text on each side.
constexpr int Padding = 2;

int clientWidth(win32::HWND hwnd) {
    win32::RECT r;
    win32::GetClientRect(hwnd, &r);
    return int(r.right - r.left);
}

int clientHeight(win32::HWND hwnd) {
    win32::RECT r;
    win32::GetClientRect(hwnd, &r);
    return int(r.bottom - r.top);
}

// Measures the text from its start up to a byte offset. The offset must be a code point boundary,
// or the prefix would end inside a character.
int textWidth(const Control& c, std::size_t bytes) {
    return int(measureText(c.font, std::string_view(c.edit->text).substr(0, bytes)).cx);
}

// The caret may lie on either side of the anchor, depending on the direction of selecting; when
// they are equal nothing is selected.
std::size_t selectionStart(const EditState& e) { return std::min(e.caret, e.anchor); }
std::size_t selectionEnd(const EditState& e) { return std::max(e.caret, e.anchor); }

// The caret stays inside the box; a text shorter than the box shows from its start.
void scrollToCaret(const Control& c) {
    EditState& e = *c.edit;
    // At least 1, so a very narrow box still gives a usable width.
    int inner = std::max(1, clientWidth(e.hwnd) - 2 * Padding);
    int caretX = textWidth(c, e.caret);
    // With the caret at the end, as in normal typing, one measurement serves for both widths.
    int total = e.caret == e.text.size() ? caretX : textWidth(c, e.text.size());
    // In a box 100 wide the inner width is 96, so a caret at 150 with no scroll yet gives a scroll
    // of 54.
    if (caretX - e.scroll > inner) e.scroll = caretX - inner;
    if (caretX < e.scroll) e.scroll = caretX;
    // Pulls the text back after it gets shorter: with scroll 54 and only 120 pixels of text left,
    // the scroll drops to 25.
    e.scroll = std::clamp(e.scroll, 0, std::max(0, total - inner + 1));
}

// The code point boundary nearest to client x.
std::size_t hitTest(const Control& c, int x) {
    // A click can come between a change and its paint; the scroll has to be settled before x is
    // turned into a position in the text.
    if (c.edit->scrollPending) {
        scrollToCaret(c);
        c.edit->scrollPending = false;
    }
    const EditState& e = *c.edit;
    int target = x - Padding + e.scroll;
    if (target <= 0 || e.text.empty()) return 0;
    std::vector<std::size_t> bounds{0};
    // Collects the byte offsets where a caret may stand: a one-byte character followed by a
    // two-byte one gives 0, 1 and 3.
    for (std::size_t i = 0; i < e.text.size();) bounds.push_back(i = nextBoundary(e.text, i));
    std::size_t lo = 0, hi = bounds.size() - 1;  // first boundary at or right of target
    // A point at or beyond the end of the text needs no search.
    if (textWidth(c, bounds[hi]) <= target) return bounds[hi];
    // Prefix widths grow with their length, so halving finds the boundary with about ten
    // measurements in a text of a thousand characters.
    while (lo < hi) {
        std::size_t mid = (lo + hi) / 2;
        if (textWidth(c, bounds[mid]) < target) lo = mid + 1;
        else hi = mid;
    }
    if (lo == 0) return 0;
    int right = textWidth(c, bounds[lo]);
    int left = textWidth(c, bounds[lo - 1]);
    // Takes the nearer side of the character hit, and the right one on a tie: between 10 and 18, x
    // 13 gives the left boundary and x 14 the right.
    return (target - left < right - target) ? bounds[lo - 1] : bounds[lo];
}

// Scrolling waits for the paint: measuring a long text after each of many typed
// characters would cost more than the typing.
void changed(const std::shared_ptr<Control>& c) {
    c->edit->scrollPending = true;
    win32::InvalidateRect(c->edit->hwnd, nullptr, win32::FALSE);
    // Raised last, when text and caret agree, because the handler may read or rewrite the text or
    // close the window.
    raise(c->form, c->desc->onTextChanged, c->desc->name);
}

// Typing, pasting, cutting and deleting all pass through here, so the text stays valid UTF-8 and
// each change raises one event.
void replaceSelection(const std::shared_ptr<Control>& c, std::string_view inserted) {
    EditState& e = *c->edit;
    std::string text = withoutControlCharacters(validUtf8(inserted));
    std::size_t start = selectionStart(e), end = selectionEnd(e);
    // Nothing to insert and nothing selected is no change, so no event is raised. Empty text with
    // a selection deletes that selection.
    if (text.empty() && start == end) return;
    e.text.replace(start, end - start, text);
    // The caret lands behind the new text: replacing bytes 1 to 3 of "hello" with "XY" gives
    // "hXYlo" and caret 3.
    e.caret = e.anchor = start + text.size();
    changed(c);
}

// Extending leaves the anchor where it is, so the selection runs from there to the new caret;
// otherwise the selection collapses. The target must be a code point boundary.
void moveCaret(const Control& c, std::size_t to, bool extend) {
    EditState& e = *c.edit;
    e.caret = to;
    if (!extend) e.anchor = to;
    e.scrollPending = true;
    win32::InvalidateRect(e.hwnd, nullptr, win32::FALSE);
}

// Tells the display where the caret is, for the input method. The position is converted through
// screen coordinates to the top-level window and includes the scroll, so it is right only once a
// pending scroll has been applied.
void updateInputArea(const Control& c) {
    const EditState& e = *c.edit;
    win32::POINT origin{0, 0};
    win32::ClientToScreen(e.hwnd, &origin);
    win32::HWND top = win32::GetAncestorTopLevel(e.hwnd);
    win32::ScreenToClient(top, &origin);
    int x = int(origin.x) + Padding + textWidth(c, e.caret) - e.scroll;
    display::backend().setTextInputArea(nativeWindowOf(e.hwnd), x, int(origin.y), 1, clientHeight(e.hwnd));
}

// The keys the box acts on itself. Returns whether it used the key.
bool editKey(const std::shared_ptr<Control>& c, unsigned key, win32::LPARAM flags) {
    EditState& e = *c->edit;
    const bool shift = (flags & win32::KF_SHIFT_HELD) != 0;
    const bool ctrl = (flags & win32::KF_CONTROL_HELD) != 0;
    switch (key) {
    case win32::VK_LEFT:
        // Without Shift, an arrow key first drops the selection and goes to its edge: with bytes 2
        // to 5 selected, Left goes to 2 and Right to 5.
        if (!shift && e.caret != e.anchor) moveCaret(*c, selectionStart(e), false);
        else moveCaret(*c, previousBoundary(e.text, e.caret), shift);
        return true;
    case win32::VK_RIGHT:
        if (!shift && e.caret != e.anchor) moveCaret(*c, selectionEnd(e), false);
        else moveCaret(*c, nextBoundary(e.text, e.caret), shift);
        return true;
    case win32::VK_HOME: moveCaret(*c, 0, shift); return true;
    case win32::VK_END: moveCaret(*c, e.text.size(), shift); return true;
    case win32::VK_BACK:
        // With nothing selected, the character before the caret is selected first, so deleting
        // takes the same path as replacing a selection.
        if (e.caret == e.anchor) e.anchor = previousBoundary(e.text, e.caret);
        replaceSelection(c, "");
        return true;
    case win32::VK_DELETE:
        if (e.caret == e.anchor) e.anchor = nextBoundary(e.text, e.caret);
        replaceSelection(c, "");
        return true;
    default:
        break;
    }
    if (!ctrl) return false;
    switch (key) {
    case 'A':
        // The anchor is set by hand because moveCaret leaves it alone when extending.
        e.anchor = 0;
        moveCaret(*c, e.text.size(), true);
        return true;
    case 'C':
    case 'X':
        // The key counts as used, but without a selection the clipboard keeps its content.
        if (e.caret == e.anchor) return true;
        display::backend().setClipboardText(
            std::string_view(e.text).substr(selectionStart(e), selectionEnd(e) - selectionStart(e)));
        if (key == 'X') replaceSelection(c, "");
        return true;
    case 'V':
        replaceSelection(c, display::backend().clipboardText());
        return true;
    default:
        return false;
    }
}

void paintEdit(const Control& c) {
    const EditState& e = *c.edit;
    // Done before the drawing positions are worked out, since they depend on the scroll. Only the
    // box with the focus reports its caret to the display.
    if (e.scrollPending) {
        scrollToCaret(c);
        c.edit->scrollPending = false;
        if (win32::GetFocus() == e.hwnd) updateInputArea(c);
    }
    PaintScope paint(e.hwnd);
    win32::HDC dc = paint.dc();
    const int w = clientWidth(e.hwnd), h = clientHeight(e.hwnd);
    win32::RECT all{0, 0, w, h};
    win32::FillRect(dc, &all, win32::GetStockObject(win32::WHITE_BRUSH));
    // The combo box's frame already draws the border around the field.
    const bool inCombo = c.combo != nullptr;
    if (!inCombo) {
        GdiObject border(win32::CreateSolidBrush(win32::RGB(122, 122, 122)));
        win32::FrameRect(dc, &all, border.get());
    }
    int saved = win32::SaveDC(dc);
    // Keeps scrolled text, which may start at a negative x, from running over the border.
    win32::IntersectClipRect(dc, 1, 1, w - 1, h - 1);
    FontScope font(dc, c.font);
    win32::SetBkMode(dc, win32::TRANSPARENT);
    const int lineH = lineHeight(c.font);
    const int textY = (h - lineH) / 2;
    const int textX = Padding - e.scroll;
    const bool focused = win32::GetFocus() == e.hwnd;
    const auto& color = c.desc->textColor;
    win32::SetTextColor(dc, win32::RGB(color.r, color.g, color.b));
    win32::TextOutA(dc, textX, textY, e.text.c_str(), int(e.text.size()));
    // The selection shows only with the focus. The whole text is drawn again in the highlight
    // colour, clipped to the selection, so its characters fall exactly on those of the first pass.
    if (focused && e.caret != e.anchor) {
        int x0 = textX + textWidth(c, selectionStart(e));
        int x1 = textX + textWidth(c, selectionEnd(e));
        win32::RECT sel{x0, 1, x1, h - 1};
        win32::FillRect(dc, &sel, win32::GetSysColorBrush(win32::COLOR_HIGHLIGHT));
        int inner = win32::SaveDC(dc);
        win32::IntersectClipRect(dc, x0, 1, x1, h - 1);
        win32::SetTextColor(dc, win32::GetSysColor(win32::COLOR_HIGHLIGHTTEXT));
        win32::TextOutA(dc, textX, textY, e.text.c_str(), int(e.text.size()));
        // Lifts the narrow clip again: a caret at the selection's right end lies just outside it.
        win32::RestoreDC(dc, inner);
    }
    if (focused) {
        int x = textX + textWidth(c, e.caret);
        win32::RECT caret{x, std::max(1, textY), x + 1, std::min(h - 1, textY + lineH)};
        win32::FillRect(dc, &caret, win32::GetStockObject(win32::BLACK_BRUSH));
    }
    win32::RestoreDC(dc, saved);
}

// Shift, Ctrl and Alt alone are no key press of the box.
bool isModifierKey(unsigned key) { return key == win32::VK_SHIFT || key == win32::VK_CONTROL || key == 0x12; }

std::shared_ptr<LoadedWindow> windowOf(win32::HWND hwnd) { return windowFor(win32::GetAncestorTopLevel(hwnd)); }

}  // namespace

// Replaces the text without raising an event, which lets a combo box show an entry quietly. The
// caret goes to the end and the selection is dropped.
void showEditText(Control& control, std::string_view text) {
    if (!control.edit) return;
    EditState& e = *control.edit;
    e.text = validUtf8(text);
    e.caret = e.anchor = e.text.size();
    e.scrollPending = true;
    win32::InvalidateRect(e.hwnd, nullptr, win32::FALSE);
}

void writeEditText(win32::HWND edit, std::string_view text) {
    auto c = controlFor(edit);
    if (!c || !c->edit) return;
    showEditText(*c, text);
    // Raised for every write that finds its box, even when the text is the same as before.
    raise(c->form, c->desc->onTextChanged, c->desc->name);
}

win32::LRESULT editProc(win32::HWND hwnd, win32::UINT msg, win32::WPARAM wParam, win32::LPARAM lParam) {
    auto c = controlFor(hwnd);
    // For a combo box's field the control's own handle is the frame, so the comparison is with the
    // EditState's handle.
    if (!c || !c->edit || c->edit->hwnd != hwnd) return win32::DefWindowProcA(hwnd, msg, wParam, lParam);
    EditState& e = *c->edit;
    switch (msg) {
    case win32::WM_PAINT:
        paintEdit(*c);
        return 0;
    case win32::WM_ERASEBKGND:
        return 1;
    case win32::WM_SETFOCUS:
        // Text input for the native window is on only while an edit box has the focus.
        display::backend().setTextInputEnabled(nativeWindowOf(hwnd), true);
        updateInputArea(*c);
        win32::InvalidateRect(hwnd, nullptr, win32::FALSE);
        return 0;
    case win32::WM_KILLFOCUS:
        display::backend().setTextInputEnabled(nativeWindowOf(hwnd), false);
        e.dragging = false;
        // The list takes its keys through this field, so it closes when the field loses the focus.
        if (c->combo) closeList(*c);
        win32::InvalidateRect(hwnd, nullptr, win32::FALSE);
        return 0;
    case win32::WM_LBUTTONDOWN: {
        if (win32::GetFocus() != hwnd) win32::SetFocus(hwnd);
        // Taking the focus may run handlers that close the window; the shared pointer c keeps the
        // state valid until this returns.
        if (!controlFor(hwnd)) return 0;
        bool extend = (wParam & win32::MK_SHIFT) != 0;
        moveCaret(*c, hitTest(*c, win32::GET_X_LPARAM(lParam)), extend);
        e.dragging = true;
        // With the capture, dragging goes on selecting outside the box, where hitTest gives an
        // offset within the text.
        win32::SetCapture(hwnd);
        return 0;
    }
    case win32::WM_MOUSEMOVE:
        if (e.dragging) moveCaret(*c, hitTest(*c, win32::GET_X_LPARAM(lParam)), true);
        return 0;
    case win32::WM_LBUTTONUP:
        if (e.dragging) {
            e.dragging = false;
            if (win32::GetCapture() == hwnd) win32::ReleaseCapture();
        }
        return 0;
    case win32::WM_CAPTURECHANGED:
        // Another window took the capture, so the release of the button may not arrive here.
        e.dragging = false;
        return 0;
    case win32::WM_MOUSEWHEEL:
        if (c->combo && c->combo->list) return win32::SendMessageA(c->combo->list, msg, wParam, lParam);
        return 0;
    case win32::WM_KEYDOWN: {
        const unsigned key = unsigned(wParam);
        // The combo box comes first: a key it uses raises no key-press event and does not reach
        // the text.
        if (c->combo && comboKey(*c, key)) return 0;
        if (key == win32::VK_TAB) {
            // Tab moves the focus, backwards with Shift, and raises no key-press event either.
            if (auto window = windowOf(hwnd)) moveFocus(*window, c.get(), (lParam & win32::KF_SHIFT_HELD) != 0);
            return 0;
        }
        if (isModifierKey(key)) return 0;
        raise(c->form, c->desc->onKeyPress, c->desc->name, int(key));
        if (!controlFor(hwnd)) return 0;  // the handler closed the window
        // Runs after the handler, so the key acts on the text as the handler left it.
        editKey(c, key, lParam);
        return 0;
    }
    case win32::WM_CHAR: {
        auto cp = char32_t(wParam);
        if (cp < 0x20 || cp == 0x7F) return 0;  // Enter, Tab, Backspace and Ctrl+letters come as keys
        std::string text;
        // The text is kept in UTF-8, so a character such as U+00E9 adds two bytes and moves the
        // caret by two.
        appendCodePoint(text, cp);
        replaceSelection(c, text);
        return 0;
    }
    default:
        break;
    }
    return win32::DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace runtime::detail
