/*
 * Swaps a window's procedure and forwards messages to the replaced one, which is kept in the
 * property key::WndProc. That property also marks the window as done, so subclassWindow and
 * callSavedProc depend on the same value. Both style functions share one helper that writes only
 * when bits really change.
 */
#include "picture/subclassing.h"

#include "picture/window_properties.h"

namespace picture {
namespace {

bool changeLong(win32::HWND window, int index, win32::LONG clear, win32::LONG set, win32::UINT extra) {
    const win32::LONG old = win32::GetWindowLongA(window, index);
    // Clearing comes before setting, so a bit named in both ends up set: old 6, clear 2, set 1
    // gives 5.
    const win32::LONG updated = (old & ~clear) | set;
    if (updated == old)
        return false;
    win32::SetWindowLongA(window, index, updated);
    // The flags make SetWindowPos ignore the zero position and size; only extra has an effect.
    if (extra != 0)
        win32::SetWindowPos(window, nullptr, 0, 0, 0, 0,
                            win32::SWP_NOSIZE | win32::SWP_NOMOVE | win32::SWP_NOZORDER |
                                win32::SWP_NOACTIVATE | extra);
    return true;
}

}  // namespace

void subclassWindow(win32::HWND window, win32::WNDPROC procedure) {
    // Replacing twice could save this module's own procedure as the replaced one, and
    // callSavedProc would then call it without end.
    if (readProperty(window, key::WndProc) != 0)
        return;
    const win32::LONG replaced =
        win32::SetWindowLongA(window, win32::GWL_WNDPROC, reinterpret_cast<win32::LONG>(procedure));
    writeProperty(window, key::WndProc, replaced);
}

win32::LRESULT callSavedProc(win32::HWND window, win32::UINT message, win32::WPARAM wParam,
                             win32::LPARAM lParam) {
    const auto saved = reinterpret_cast<win32::WNDPROC>(readProperty(window, key::WndProc));
    // Also covers messages that arrive after the swap but before the property is written.
    if (saved == nullptr)
        return win32::DefWindowProcA(window, message, wParam, lParam);
    // SetWindowLongA may return a special handle instead of a plain address, and only
    // CallWindowProcA can call that.
    return win32::CallWindowProcA(saved, window, message, wParam, lParam);
}

bool changeStyle(win32::HWND window, win32::LONG clear, win32::LONG set, win32::UINT extra) {
    return changeLong(window, win32::GWL_STYLE, clear, set, extra);
}

bool changeExStyle(win32::HWND window, win32::LONG clear, win32::LONG set, win32::UINT extra) {
    return changeLong(window, win32::GWL_EXSTYLE, clear, set, extra);
}

}  // namespace picture
