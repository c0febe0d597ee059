#pragma once
// Replacing window procedures once, forwarding to the replaced one, and style changes.

#include "platform/win32/window.h"

namespace picture {

// Replaces the window's procedure unless this module already did, and keeps the
// replaced one in "PngControl_WndProc". It is never put back.
void subclassWindow(win32::HWND window, win32::WNDPROC procedure);
// Forwards to the procedure that subclassWindow replaced.
win32::LRESULT callSavedProc(win32::HWND window, win32::UINT message, win32::WPARAM wParam,
                             win32::LPARAM lParam);
// (style AND NOT clear) OR set; false when that changes nothing. A non-zero extra
// also applies the change with SetWindowPos, adding extra to its flags.
bool changeStyle(win32::HWND window, win32::LONG clear = 0, win32::LONG set = 0, win32::UINT extra = 0);
bool changeExStyle(win32::HWND window, win32::LONG clear = 0, win32::LONG set = 0, win32::UINT extra = 0);

}  // namespace picture
