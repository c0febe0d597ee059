#pragma once
// What the controls that only paint themselves share: the form's background under
// the whole client area, a caption's alignment, and their window procedure.

#include "platform/runtime/control.h"

namespace runtime::detail {

// DrawTextA's horizontal flag for a caption's alignment.
win32::UINT alignFormat(Align align);

// The client area, filled with the form's background, and the brush for more of it.
struct Background {
    win32::RECT area;
    GdiObject brush;
};
Background paintBackground(const Control& c, win32::HDC dc);

// WM_PAINT runs paint, which covers the whole client area, so WM_ERASEBKGND erases
// nothing; the rest, and any window that is not the control's own, go to DefWindowProcA.
win32::LRESULT paintOnlyProc(win32::HWND hwnd, win32::UINT msg, win32::WPARAM wParam, win32::LPARAM lParam,
                             void (*paint)(const Control&));

}  // namespace runtime::detail
