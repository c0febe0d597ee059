#pragma once
// A form's icon on its top-level window.

#include "platform/runtime/form.h"
#include "platform/win32/types.h"

namespace runtime::detail {

// Decodes the form's icon bytes and hands the pixels to the window; a form
// without an icon, or with bytes that do not decode, leaves the window without one.
void applyFormIcon(win32::HWND hwnd, const FormDesc& form);

}  // namespace runtime::detail
