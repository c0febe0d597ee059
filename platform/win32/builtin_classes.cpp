// Registration of the built-in classes, once, on first use of the window system.

#include "platform/win32/builtin_controls.h"
#include "platform/win32/common_controls.h"
#include "platform/win32/window_system.h"

namespace win32 {

void RegisterBuiltInClasses() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    auto add = [](const char* name, WNDPROC proc, LONG forcedStyle, LONG forcedExStyle) {
        auto c = std::make_shared<detail::WindowClass>();
        c->name = name;
        c->proc = proc;
        c->forcedStyle = forcedStyle;
        c->forcedExStyle = forcedExStyle;
        detail::sys().classes.push_back(c);
    };
    add(WC_STATIC, detail::staticProc, 0, 0);
    // A tip is always a popup of its own that takes no activation.
    add(TOOLTIPS_CLASSA, detail::toolTipProc, WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
}

}  // namespace win32
