#pragma once
// The state-button kind: a control drawn from one of four state pictures over its
// background snapshot whenever it asks its parent for custom drawing.

#include "picture/window_properties.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win32/gdi.h"

namespace picture {

// WM_NOTIFY of parentProc: a custom-draw notification from a state button paints
// it; every notification then goes on to the parent's own procedure.
win32::LRESULT onParentNotify(win32::HWND parent, win32::UINT message, win32::WPARAM wParam,
                              win32::LPARAM lParam);
// Draws the snapshot and the state picture into dc, or into the window DC.
void paintStateImage(win32::HWND control, win32::HDC dc = nullptr);
std::intptr_t getDrawState(win32::HWND control);
// The state's own picture, else the normal picture, else nullptr.
gdiplus::GpImage* pickStateImage(win32::HWND control, std::intptr_t drawState);

}  // namespace picture
