#pragma once
// The program's dialogs and where windows stand on the headless screen, for the
// tests of stacking and closing.

#include <string_view>

#include "platform/display/headless/headless_backend.h"
#include "platform/win32/window.h"
#include "tests/desk/desk_test_support.h"

namespace desk_test {

inline constexpr std::string_view Confirm = desk::window::closeConfirm;
inline constexpr std::string_view Credits = desk::window::credits;
inline constexpr std::string_view Panel = desk::window::scorePanel;
inline constexpr std::string_view Manual = "ManualScoreWindow";

// The topmost window that the screen shows.
inline display::NativeId topmostShown() {
    const auto& order = display::headless().stackingOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (const auto* w = display::headless().window(*it); w && w->visible) return *it;
    return 0;
}

inline bool enabled(std::string_view form) { return win32::IsWindowEnabled(rt::windowHandle(form)) != 0; }

}  // namespace desk_test
