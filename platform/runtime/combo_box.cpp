// Editable combo box: its frame and drop-down button, opening and closing its
// list, and bringing it to an entry.

#include "platform/runtime/combo_box.h"

#include <algorithm>

#include "platform/runtime/edit_box.h"
#include "platform/runtime/entry_matching.h"
#include "platform/runtime/fonts.h"
#include "platform/runtime/runtime_state.h"
#include "platform/runtime/window_classes.h"

namespace runtime::detail {
namespace {

// The list size comes from the control's description, so the row count, the scroll range and the
// key limits below all follow from the same number.
int entryCount(const Control& combo) { return int(combo.desc->entries.size()); }

void paintCombo(const Control& c) {
    PaintScope paint(c.hwnd);
    win32::HDC dc = paint.dc();
    win32::RECT all;
    win32::GetClientRect(c.hwnd, &all);
    win32::FillRect(dc, &all, win32::GetStockObject(win32::WHITE_BRUSH));
    const int bw = dropButtonWidth(c);
    win32::RECT button{all.right - bw, all.top + 1, all.right - 1, all.bottom - 1};
    win32::FillRect(dc, &button, win32::GetSysColorBrush(win32::COLOR_BTNFACE));
    GdiObject border(win32::CreateSolidBrush(win32::RGB(122, 122, 122)));
    // Drawn after the white fill, which covers the whole client area and would otherwise paint
    // over the frame.
    win32::FrameRect(dc, &all, border.get());
    const int cx = int(button.left + button.right) / 2;
    const int cy = int(button.top + button.bottom) / 2;
    win32::POINT arrow[3] = {{cx - 4, cy - 2}, {cx + 4, cy - 2}, {cx, cy + 2}};
    auto old = win32::SelectObject(dc, win32::GetStockObject(win32::BLACK_BRUSH));
    win32::Polygon(dc, arrow, 3);
    // The brush selected before goes back while the paint scope still holds the device context.
    win32::SelectObject(dc, old);
}

}  // namespace

// As wide as the box is high inside its frame, up to 17: a height of 24 gives 17, a height of 12
// gives 10, and 2 or less gives 0.
int dropButtonWidth(const Control& combo) { return std::clamp(combo.desc->height - 2, 0, 17); }

int entryHeight(const Control& combo) { return lineHeight(combo.font) + 2; }

// At least 1, so an empty combo box still drops a list one row high; 5 entries give 5 rows, 40
// give 12.
int visibleEntries(const Control& combo) { return std::clamp(entryCount(combo), 1, MaxVisibleEntries); }

bool hasScrollBar(const Control& combo) { return entryCount(combo) > MaxVisibleEntries; }

void scrollListTo(Control& combo, int top) {
    ComboState& s = *combo.combo;
    // The last permitted top leaves the final row filled: with 40 entries and 12 rows it is 28, so
    // a request for 35 becomes 28. Callers can pass values out of range.
    int clamped = std::clamp(top, 0, std::max(0, entryCount(combo) - visibleEntries(combo)));
    if (clamped == s.top) return;
    s.top = clamped;
    if (s.list) win32::InvalidateRect(s.list, nullptr, win32::FALSE);
}

// Scrolls no further than needed. With 12 rows and top 0, entry 15 gives top 4; going back to
// entry 2 then gives top 2. A negative index means no entry and leaves the list where it is.
void ensureEntryVisible(Control& combo, int index) {
    if (index < 0) return;
    ComboState& s = *combo.combo;
    if (index < s.top) scrollListTo(combo, index);
    else if (index >= s.top + visibleEntries(combo)) scrollListTo(combo, index - visibleEntries(combo) + 1);
}

void openList(Control& combo) {
    ComboState& s = *combo.combo;
    if (s.list || !combo.hwnd) return;
    win32::RECT r;
    win32::GetWindowRect(combo.hwnd, &r);
    const int width = int(r.right - r.left);
    // The extra 2 pixels are the border above and below the rows: 5 entries of 18 pixels make a
    // list 92 high.
    const int height = visibleEntries(combo) * entryHeight(combo) + 2;
    win32::HWND owner = win32::GetAncestorTopLevel(combo.hwnd);
    win32::HWND list = win32::CreateWindowExA(win32::WS_EX_TOOLWINDOW | win32::WS_EX_TOPMOST, DropListClass, "",
                                              win32::WS_POPUP, int(r.left), int(r.bottom), width, height, owner,
                                              nullptr, win32::GetModuleHandleA(nullptr), nullptr);
    if (!list) return;
    s.list = list;
    s.hot = s.chosen;
    s.draggingThumb = false;
    // dropListProc finds its control through this map and also compares s.list with its handle, so
    // both are set before the list is shown and takes the capture.
    state().controlByHandle[list] = controlFor(combo.hwnd);
    // The top entry is kept from the last time the list was open, so the chosen entry may lie
    // outside the visible rows.
    ensureEntryVisible(combo, s.chosen);
    win32::ShowWindow(list, win32::SW_SHOW);
    win32::SetCapture(list);  // a click elsewhere reaches the list, which then closes
}

void closeList(Control& combo) {
    ComboState& s = *combo.combo;
    // Cleared before the capture is released and the window destroyed: if either leads back here
    // through WM_CAPTURECHANGED, the second call finds no list and returns.
    win32::HWND list = std::exchange(s.list, nullptr);
    if (!list) return;
    state().controlByHandle.erase(list);
    if (win32::GetCapture() == list) win32::ReleaseCapture();
    win32::DestroyWindow(list);
    s.draggingThumb = false;
}

void showEntry(Control& combo, int index) {
    // An index past the end changes nothing, while a negative one goes through: it is stored as
    // the choice and empties the field.
    if (index >= entryCount(combo)) return;
    combo.combo->chosen = index;
    showEditText(combo, index >= 0 ? std::string_view(combo.desc->entries[index]) : std::string_view());
}

// The list is closed and the field updated before the event, so the handler finds the combo box
// settled and can open or change it again.
void chooseEntry(const std::shared_ptr<Control>& combo, int index) {
    if (index < 0 || index >= entryCount(*combo)) return;
    closeList(*combo);
    showEntry(*combo, index);
    raise(combo->form, combo->desc->onListEntryChosen, combo->desc->name);
}

// editProc offers each key here first. While the list is closed only F4 is used; while it is open,
// keys not named below, such as Left or Home, still edit the text.
bool comboKey(Control& combo, unsigned key) {
    ComboState& s = *combo.combo;
    if (!s.list) {
        if (key != win32::VK_F4) return false;
        openList(combo);
        return true;
    }
    const int last = entryCount(combo) - 1;
    auto moveHot = [&](int to) {
        // With no entries last is -1, and the inner max keeps the clamp's upper bound from falling
        // below its lower one.
        s.hot = std::clamp(to, 0, std::max(0, last));
        ensureEntryVisible(combo, s.hot);
        win32::InvalidateRect(s.list, nullptr, win32::FALSE);
    };
    switch (key) {
    // With no entry highlighted, both arrows start at the first one.
    case win32::VK_DOWN: moveHot(s.hot < 0 ? 0 : s.hot + 1); return true;
    case win32::VK_UP: moveHot(s.hot < 0 ? 0 : s.hot - 1); return true;
    // A page is the number of visible rows: from entry 5 of 40 this goes to 17, and moveHot stops
    // at the last entry.
    case win32::VK_NEXT: moveHot(s.hot + visibleEntries(combo)); return true;
    case win32::VK_PRIOR: moveHot(s.hot - visibleEntries(combo)); return true;
    case win32::VK_RETURN:
        // chooseEntry needs the shared pointer, which the handle map supplies for this reference.
        if (s.hot >= 0) chooseEntry(controlFor(combo.hwnd), s.hot);
        else closeList(combo);
        return true;
    case win32::VK_ESCAPE:
    case win32::VK_F4:
        closeList(combo);
        return true;
    case win32::VK_TAB:
        closeList(combo);
        return false;  // the focus still moves
    default:
        return false;
    }
}

// Raises no event, unlike chooseEntry. Without a match the field and the choice stay as they are;
// an open list moves its highlight along with the choice.
void selectMatching(Control& combo, std::string_view text) {
    auto match = matchingEntry(combo.desc->entries, text);
    if (!match) return;
    showEntry(combo, *match);
    if (combo.combo->list) {
        combo.combo->hot = *match;
        ensureEntryVisible(combo, *match);
        win32::InvalidateRect(combo.combo->list, nullptr, win32::FALSE);
    }
}

win32::LRESULT comboProc(win32::HWND hwnd, win32::UINT msg, win32::WPARAM wParam, win32::LPARAM lParam) {
    auto c = controlFor(hwnd);
    // The field and the list map to the same control as the frame, so the handle itself must be
    // compared.
    if (!c || !c->combo || c->hwnd != hwnd) return win32::DefWindowProcA(hwnd, msg, wParam, lParam);
    switch (msg) {
    case win32::WM_PAINT:
        paintCombo(*c);
        return 0;
    case win32::WM_ERASEBKGND:
        return 1;
    case win32::WM_SETFOCUS:
        // The frame takes no typing itself, so the focus goes on to the field inside it.
        win32::SetFocus(c->edit->hwnd);
        return 0;
    case win32::WM_LBUTTONDOWN: {
        win32::SetFocus(c->edit->hwnd);
        // Moving the focus runs other window procedures, after which this window may be gone.
        auto alive = controlFor(hwnd);
        if (!alive) return 0;
        win32::RECT r;
        win32::GetClientRect(hwnd, &r);
        // In a box 120 wide with a 17-pixel button, x from 103 on opens the list; a press
        // elsewhere on the frame only moves the focus.
        if (win32::GET_X_LPARAM(lParam) >= r.right - dropButtonWidth(*c)) openList(*c);
        return 0;
    }
    case win32::WM_MOUSEWHEEL:
        if (c->combo->list) return win32::SendMessageA(c->combo->list, msg, wParam, lParam);
        return 0;
    case win32::WM_DESTROY:
        // The list is a popup and not a child of the frame, so it is closed here, which also takes
        // its handle out of the map.
        closeList(*c);
        return 0;
    default:
        break;
    }
    return win32::DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace runtime::detail
