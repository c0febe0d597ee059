#pragma once
// Windowless labels: their window draws their captions after its background,
// beneath every child window, in their stacking order.

#include <string_view>

#include "platform/runtime/control.h"

namespace runtime::detail {

// The area the caption covers in its holder's client coordinates: the box and,
// for a caption wider or taller than the box, the part drawn beyond it.
win32::RECT labelExtent(const Control& label);
void drawTransparentLabels(const LoadedWindow& window, win32::HWND holder, win32::HDC dc);
// Changes caption or visibility and invalidates the old and the new extent.
void setLabelCaption(Control& label, std::string_view caption);
void setLabelVisible(Control& label, bool visible);
// Puts the label at the bottom of the labels' stacking order.
void sendLabelToBottom(LoadedWindow& window, Control& label);

}  // namespace runtime::detail
