#pragma once
// Driving the runtime without a screen, as an operator would: through the headless
// display backend. For tests and benchmarks.
// Without a screen no input can arrive while a loop waits, so a modal loadWindow
// returns once the pending input is handled; the window stays modal (the others
// take no input) until it closes.

#include <optional>
#include <string>
#include <string_view>

#include "platform/display/display.h"
#include "platform/runtime/services.h"
#include "platform/win32/types.h"

namespace runtime::testing {

// Installs a fresh headless backend and forgets every window and the end-of-run
// routine, so that each test starts from nothing. Registered forms stay.
void resetForTests();

// Each action delivers real input through the headless backend (pointer to the
// control's centre, keys to the focused control) and then pumps.
void click(ControlRef control);
void typeText(ControlRef control, std::string_view utf8);  // focuses the control first
void pressKey(ControlRef control, unsigned virtualKey);    // focuses the control first
// Opens the combo box's list with its drop-down button and clicks the entry.
void chooseListEntry(ControlRef comboBox, std::string_view entry);
void closeByCloseBox(std::string_view form);
// A click at client coordinates of a loaded window, where no control need be.
void clickWindow(std::string_view form, int x, int y);
// The keyboard focus given to a loaded window from outside, as a window manager does
// when the operator clicks the window's frame or its taskbar entry.
void focusFromOutside(std::string_view form);
// The display's window behind a loaded window; 0 when it is not loaded.
display::NativeId nativeWindow(std::string_view form);
// The next file dialog answers with this path, or cancels.
void answerNextFileDialog(std::optional<std::string> path);

// Handles every pending message and paints what is damaged.
void pump();

// A pixel of a loaded window's client surface, as RGB; 0xFFFFFFFF when outside or not loaded.
win32::COLORREF pixel(std::string_view form, int x, int y);
bool saveWindowPng(std::string_view form, const std::string& path);

}  // namespace runtime::testing
