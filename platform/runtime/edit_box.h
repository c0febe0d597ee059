#pragma once
// One-line edit boxes, also the text field of a combo box.

#include <string_view>

#include "platform/runtime/control.h"

namespace runtime::detail {

// Replaces the text as code writes it and raises the text-changed event.
void writeEditText(win32::HWND edit, std::string_view text);
// Replaces the text without an event (a combo box showing its chosen entry).
void showEditText(Control& control, std::string_view text);

}  // namespace runtime::detail
