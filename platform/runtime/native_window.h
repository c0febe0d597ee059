#pragma once
// The display backend's window behind one of our top-level windows.

#include "platform/display/display.h"
#include "platform/win32/types.h"

namespace runtime::detail {

// 0 when hwnd is no window; for a child window, its top-level window's.
display::NativeId nativeWindowOf(win32::HWND hwnd);
bool headlessDisplay();

}  // namespace runtime::detail
