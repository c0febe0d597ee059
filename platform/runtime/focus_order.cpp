/*
 * Walks the control table as a ring from a starting control and focuses the first one that is
 * visible, enabled and takes focus. If none qualifies, the focus stays where it is.
 */
#include "platform/runtime/focus_order.h"

#include "platform/win32/window.h"

namespace runtime::detail {
namespace {

bool canFocus(const Control& control) {
    return control.takesFocus() && control.hwnd && win32::IsWindowVisible(control.hwnd) &&
           win32::IsWindowEnabled(control.hwnd);
}

}  // namespace

void moveFocus(const LoadedWindow& window, const Control* from, bool backwards) {
    const auto& controls = window.controls;
    const int count = int(controls.size());
    if (count == 0) return;
    // Stays -1 when `from` is null or not in this table; the walk then begins at an end.
    int start = -1;
    for (int i = 0; i < count; ++i)
        if (controls[i].get() == from) start = i;
    for (int step = 1; step <= count; ++step) {
        int i;
        if (start < 0) i = backwards ? count - step : step - 1;
        else i = ((start + (backwards ? -step : step)) % count + count) % count;
        if (canFocus(*controls[i])) {
            win32::SetFocus(controls[i]->focusWindow());
            return;
        }
    }
}

void focusFirstControl(const LoadedWindow& window) { moveFocus(window, nullptr, false); }

}  // namespace runtime::detail
