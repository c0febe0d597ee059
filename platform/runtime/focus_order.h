#pragma once
// Keyboard focus among a window's controls, in the order of its control table.

#include "platform/runtime/control.h"

namespace runtime::detail {

// Moves the focus to the next (or previous) control after `from` that takes it;
// from nullptr: the first (or last).
void moveFocus(const LoadedWindow& window, const Control* from, bool backwards);
// Gives the first control that takes the focus the focus, if there is one.
void focusFirstControl(const LoadedWindow& window);

}  // namespace runtime::detail
