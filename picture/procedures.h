#pragma once
// The replacement window procedures of the picture control and their helpers.

#include "platform/win32/window.h"

namespace picture {

// Runs in place of the procedure of every window that holds a control of this module.
win32::LRESULT parentProc(win32::HWND window, win32::UINT message, win32::WPARAM wParam, win32::LPARAM lParam);
// Runs in place of the procedure of every picture box.
win32::LRESULT pictureBoxProc(win32::HWND window, win32::UINT message, win32::WPARAM wParam,
                              win32::LPARAM lParam);

// The WM_CTLCOLOR answer of parentProc: transparent text background and a hollow brush
// for controls of this module; other controls go to the parent's own procedure.
win32::LRESULT onCtlColor(win32::HWND window, win32::UINT message, win32::WPARAM dc, win32::LPARAM control);
// The notification code of a WM_COMMAND wParam.
int highWord(win32::WPARAM value);

}  // namespace picture
