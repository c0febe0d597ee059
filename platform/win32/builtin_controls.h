#pragma once
// The procedures of the built-in classes.

#include "platform/win32/types.h"

namespace win32::detail {

LRESULT staticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT toolTipProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace win32::detail
