/*
 * Finds the display backend's window for a handle by way of its top-level window, the one that is
 * looked up, and tells whether the backend in use is the headless one.
 */
#include "platform/runtime/native_window.h"

#include "platform/display/headless/headless_backend.h"
#include "platform/win32/window.h"
#include "platform/win32/window_system.h"

namespace runtime::detail {

display::NativeId nativeWindowOf(win32::HWND hwnd) {
    win32::HWND top = win32::GetAncestorTopLevel(hwnd);
    if (!top) return 0;
    const win32::detail::Window* w = win32::detail::find(top);
    return w ? w->native : 0;
}

bool headlessDisplay() { return dynamic_cast<display::HeadlessBackend*>(&display::backend()) != nullptr; }

}  // namespace runtime::detail
